#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/engine.h"
#include "platform/physics/bullet/collider_tree.h"
#include "platform/physics/bullet/collision_shape.h"
#include "platform/physics/collider.h"

namespace Veldra {

class Dynamics;

/// A collider as the physics world last placed it.
struct ColliderProxy {
    bool Touches(const btConvexShape& probe, const RigidPose& probePose) const {
        Contact contact;
        return shape && shape->Overlaps(pose, probe, probePose, {&contact, 1}) > 0;
    }

    std::unique_ptr<CollisionShape> shape;
    /// The scale that the shape was made for; nothing when it has to be made anew.
    std::optional<Vec3> shapeScale;
    RigidPose pose;
    Bounds bounds;
    ColliderTree::Leaf* leaf = nullptr;
    /// The layer that the leaf is filed under.
    Layer layer = Layer::Default;
    bool enabled = false;
    /// Its object has moved since it was placed.
    bool stale = false;
    /// It was placed since triggers were last tested.
    bool moved = false;
    /// It is part of a simulated rigid body.
    bool carried = false;
};

/// Keeps track of every enabled collider. Its work follows what moves, never what exists.
class PhysicsWorld : public System {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    static ColliderProxy& ProxyOf(Collider& collider) { return *collider.proxy; }

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    /// Brings one collider up to date, enabled or not.
    const ColliderProxy& Refresh(Collider& collider);
    /// The enabled colliders, all brought up to date.
    const ColliderTree& Tree();
    Dynamics& Bodies() { return *dynamics; }

    Event<Collider&, const Bounds&> OnSolidChanged;

private:
    struct TriggerPair {
        Ref<Collider> trigger;
        Ref<Collider> visitor;

        bool operator==(const TriggerPair&) const = default;
    };

    struct TriggerReport {
        TriggerPair pair;
        bool entered = false;
    };

    void Place(Collider& collider);
    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void ReportChange(Collider& collider);
    void Step();
    void TestTriggers();
    void FindExits();
    void TestEntry(Collider& trigger, Collider& visitor);

    ColliderTree tree;
    std::unique_ptr<Dynamics> dynamics;
    std::vector<Ref<Collider>> stale;
    std::vector<Ref<Collider>> moved;
    int triggerCount = 0;
    std::vector<TriggerPair> inside;
    std::vector<TriggerReport> reports;
};

}  // namespace Veldra
