#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "platform/physics/bullet/convert.h"

namespace Veldra {

class Collider;

/// Finds colliders by their bounds, at a cost that grows with the logarithm of their number.
class ColliderTree {
public:
    using Leaf = btDbvtNode;

    Leaf* Insert(Collider& collider, const Bounds& bounds) {
        ++insertedSinceBalance;
        return tree.insert(Volume(bounds), &collider);
    }

    void Move(Leaf* leaf, const Bounds& bounds) {
        // What moved once will move again, and with some slack most moves leave the tree alone.
        constexpr float Slack = 0.5f;
        btDbvtVolume volume = Volume(bounds);
        tree.update(leaf, volume, Slack);
    }

    void Remove(Leaf* leaf) { tree.remove(leaf); }

    /// Rebuilds the tree once a scene's worth of insertions has left it lopsided.
    void Balance() {
        constexpr int FewInsertions = 256;
        constexpr int SmallestSplit = 4;
        if (insertedSinceBalance < std::max(FewInsertions, tree.m_leaves / 2)) return;
        tree.optimizeTopDown(SmallestSplit);
        insertedSinceBalance = 0;
    }

    /// Visits every collider whose bounds may overlap `region`.
    template <class Visit>
    void Near(const Bounds& region, Visit visit) const {
        const btDbvtVolume volume = Volume(region);
        Walk(tree.m_root, [&](const btDbvtVolume& other) { return Intersect(volume, other); }, visit);
    }

    /// Visits every collider whose bounds the ray may cross. The visitor may shorten `maxDistance` as it goes.
    template <class Visit>
    void Along(const Ray& ray, const float& maxDistance, Visit visit) const {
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
        Walk(tree.m_root, crosses, visit);
    }

private:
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

    btDbvt tree;
    int insertedSinceBalance = 0;
};

}  // namespace Veldra
