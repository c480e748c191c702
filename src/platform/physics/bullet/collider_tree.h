#pragma once

#include <array>

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet/convert.h"
#include "platform/scene/layers.h"

namespace Veldra {

class Collider;

/// Finds colliders by their bounds, at a cost that grows with the logarithm of their number. Each layer has a tree of
/// its own, so that a query walks only the layers that it asks for: a ray for water never looks through a wood, and
/// the ground and the sea, which span the world, do not widen every box on the way to the scenery.
class ColliderTree {
public:
    using Leaf = btDbvtNode;

    /// The collider is filed under the layer that it has now; it must be moved or removed under the same one.
    Leaf* Insert(Collider& collider, Layer layer, const Bounds& bounds) {
        Layered& layered = layers[Index(layer)];
        ++layered.insertedSinceBalance;
        return layered.tree.insert(Volume(bounds), &collider);
    }

    void Move(Leaf* leaf, Layer layer, const Bounds& bounds) {
        // What moved once will move again, and with some slack most moves leave the tree alone.
        constexpr float Slack = 0.5f;
        btDbvtVolume volume = Volume(bounds);
        layers[Index(layer)].tree.update(leaf, volume, Slack);
    }

    void Remove(Leaf* leaf, Layer layer) { layers[Index(layer)].tree.remove(leaf); }

    /// Rebuilds each tree once a scene's worth of insertions has left it lopsided.
    void Balance() {
        constexpr int FewInsertions = 256;
        constexpr int SmallestSplit = 4;
        for (Layered& layered : layers) {
            if (layered.insertedSinceBalance < std::max(FewInsertions, layered.tree.m_leaves / 2)) continue;
            layered.tree.optimizeTopDown(SmallestSplit);
            layered.insertedSinceBalance = 0;
        }
    }

    /// Visits every collider of the layers whose bounds may overlap `region`.
    template <class Visit>
    void Near(const Bounds& region, LayerMask mask, Visit visit) const {
        const btDbvtVolume volume = Volume(region);
        const auto overlaps = [&](const btDbvtVolume& other) { return Intersect(volume, other); };
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (mask.Contains(static_cast<Layer>(layer))) Walk(layers[layer].tree.m_root, overlaps, visit);
        }
    }

    /// Visits every collider of the layers whose bounds the ray may cross. The visitor may shorten `maxDistance` as it
    /// goes.
    template <class Visit>
    void Along(const Ray& ray, const float& maxDistance, LayerMask mask, Visit visit) const {
        Vec3 inverse;
        for (int axis = 0; axis < 3; ++axis) {
            inverse[axis] =
                std::abs(ray.direction[axis]) < 1 / BT_LARGE_FLOAT ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
        }
        const auto crosses = [&](const btDbvtVolume& volume) {
            const Vec3 toMin = (FromBullet(volume.Mins()) - ray.origin) * inverse;
            const Vec3 toMax = (FromBullet(volume.Maxs()) - ray.origin) * inverse;
            const Vec3 entry = glm::min(toMin, toMax);
            const Vec3 exit = glm::max(toMin, toMax);
            return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, maxDistance});
        };
        for (int layer = 0; layer < LayerCount; ++layer) {
            if (mask.Contains(static_cast<Layer>(layer))) Walk(layers[layer].tree.m_root, crosses, visit);
        }
    }

private:
    /// Zone is the last layer.
    static constexpr int LayerCount = static_cast<int>(Layer::Zone) + 1;

    struct Layered {
        btDbvt tree;
        int insertedSinceBalance = 0;
    };

    static int Index(Layer layer) { return static_cast<int>(layer); }

    static btDbvtVolume Volume(const Bounds& bounds) {
        constexpr float Rounding = 0.001f;
        return btDbvtVolume::FromMM(ToBullet(bounds.min - Rounding), ToBullet(bounds.max + Rounding));
    }

    template <class Test, class Visit>
    static void Walk(const btDbvtNode* node, const Test& test, Visit& visit) {
        if (!node || !test(node->volume)) return;
        if (node->isleaf()) {
            visit(*static_cast<Collider*>(node->data));
            return;
        }
        Walk(node->childs[0], test, visit);
        Walk(node->childs[1], test, visit);
    }

    std::array<Layered, LayerCount> layers;
};

}  // namespace Veldra
