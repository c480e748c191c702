#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/view.h"

namespace Veldra {

class Model;

/// A model at a place in the world.
struct DrawItem {
    static constexpr int NoOutline = -1;

    const Model* model = nullptr;
    Mat4 matrix;
    Color tint;
    /// 0 leaves it to the model.
    float drawDistance = 0;
    int outline = NoOutline;
    bool castShadows = true;
    bool firstPerson = false;
};

/// Everything that can be drawn, filed by place, so that finding what is in view costs nothing for what is not.
class DrawGrid {
public:
    using Id = int;
    static constexpr Id None = -1;

    struct Entry {
        Vec3 center;
        float radius = 0;
        /// How far away it is still drawn, at a level-of-detail bias of 1.
        float reach = 0;
        float scale = 1;
        Id id = None;
        DrawItem item;
    };

    Id Add(const DrawItem& item);
    void Remove(Id id);
    /// Counts the additions and removals so far: while it stands, so does what the grid holds.
    uint64_t Changes() const { return changes; }

    /// Calls `visit(entry, distance)` for what touches the frustum and is within both its own reach, multiplied by
    /// `reachScale`, and `limit` of the eye.
    void ForEachInView(const Frustum& frustum, Vec3 eye, float reachScale, float limit, const auto& visit) const {
        for (const Cell& cell : cells) {
            const float farthest = std::min(cell.reach * reachScale, limit);
            if (cell.entries.empty() || SqrDistance(cell.bounds.ClosestPoint(eye), eye) > farthest * farthest) continue;
            if (!frustum.Touches(cell.bounds)) continue;
            for (const Entry& entry : cell.entries) {
                const float distance = Distance(entry.center, eye);
                if (distance > entry.reach * reachScale || distance - entry.radius > limit) continue;
                if (entry.item.firstPerson || frustum.Touches(entry.center, entry.radius)) visit(entry, distance);
            }
        }
    }

private:
    struct Cell {
        std::vector<Entry> entries;
        Bounds bounds;
        float reach = 0;
    };
    struct Place {
        int cell = 0;
        int index = 0;
    };

    int CellFor(const Entry& entry);

    std::vector<Cell> cells;
    std::unordered_map<uint64_t, int> cellByKey;
    std::vector<Place> places;
    std::vector<Id> freeIds;
    uint64_t changes = 0;
};

}  // namespace Veldra
