/*
 * Places colliders in the tree when they have changed, tells the dynamics and listeners about it,
 * and works out who enters and leaves triggers. Changes are only marked at first; Tree and Refresh
 * do the placing when someone asks. Each physics step runs the dynamics on a current tree, tests
 * the triggers on a tree brought up to date again, and raises the events last. The `stale` and
 * `moved` flags in the proxies mirror the lists of the same names and keep a collider from being
 * queued twice.
 */
#include "platform/physics/bullet/physics_world.h"

#include "platform/physics/bullet/dynamics.h"

namespace Veldra {
namespace {

/// A turning object's world scale wavers by less than this.
constexpr float ScaleTolerance = 1e-4f;

bool IsInside(Collider& trigger, Collider& visitor) {
    const ColliderProxy& visiting = PhysicsWorld::ProxyOf(visitor);
    // Only a convex visitor can be tested; any other never counts as inside.
    const btConvexShape* probe = visiting.shape ? visiting.shape->Convex() : nullptr;
    return probe && PhysicsWorld::ProxyOf(trigger).Touches(*probe, visiting.pose);
}

}  // namespace

PhysicsWorld::PhysicsWorld() : dynamics(std::make_unique<Dynamics>()) {
    Engine::Phase(FramePhase::Physics).Add(this, &PhysicsWorld::Step);
}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::Add(Collider& collider) {
    collider.proxy->enabled = true;
    if (collider.isTrigger) ++triggerCount;
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    Unregister(collider);
    collider.proxy->enabled = false;
    // The entry in the stale list remains, but Tree skips it while this flag is off.
    collider.proxy->stale = false;
    // Counts by the current trigger flag, so that flag must not change between Add and Remove.
    if (collider.isTrigger) --triggerCount;
    std::erase_if(inside,
                  [&](const TriggerPair& pair) { return pair.trigger == &collider || pair.visitor == &collider; });
}

void PhysicsWorld::MarkStale(Collider& collider) {
    if (!std::exchange(collider.proxy->stale, true)) stale.push_back(&collider);
}

const ColliderProxy& PhysicsWorld::Refresh(Collider& collider) {
    // Movement of a disabled collider is not tracked, so it is placed anew at every request.
    if (collider.proxy->stale || !collider.proxy->enabled) Place(collider);
    return *collider.proxy;
}

const ColliderTree& PhysicsWorld::Tree() {
    for (Collider* collider : stale) {
        // The collider may be gone, or Refresh may have placed it already.
        if (collider && collider->proxy->stale) Place(*collider);
    }
    stale.clear();
    tree.Balance();
    return tree;
}

void PhysicsWorld::Place(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy;
    const GameObject& object = collider.Owner();
    const Vec3 scale = object.WorldScale();
    if (!proxy.shapeScale || Distance(*proxy.shapeScale, scale) > ScaleTolerance) {
        // Must come before the shape is replaced: a borrowed obstacle points to the old shape, and
        // Unregister makes the dynamics drop it.
        Unregister(collider);
        proxy.shape = collider.MakeShape(scale);
        proxy.shapeScale = scale;
    }
    // Reports the bounds being left; Register reports the new ones. Listeners thus hear of both
    // regions. After Unregister there is no leaf, so nothing is reported twice.
    ReportChange(collider);
    const RigidPose local = collider.LocalPose();
    proxy.pose = {object.TransformPoint(local.position), object.Rotation() * local.rotation};
    // Without a shape the bounds shrink to a point, and the collider stays out of the tree.
    proxy.bounds = proxy.shape ? BoundsOf(proxy.shape->Bullet(), proxy.pose) : Bounds::Around(proxy.pose.position, {});
    proxy.stale = false;
    if (proxy.enabled && proxy.shape) Register(collider);
}

void PhysicsWorld::Register(Collider& collider) {
    ColliderProxy& proxy = *collider.proxy;
    const Layer layer = collider.Owner().GetLayer();
    // Leaves are filed by layer, so a new layer means removal under the old one and a fresh
    // insertion.
    if (proxy.leaf && proxy.layer != layer) {
        tree.Remove(std::exchange(proxy.leaf, nullptr), proxy.layer);
    }
    if (proxy.leaf) {
        tree.Move(proxy.leaf, layer, proxy.bounds);
    } else {
        proxy.leaf = tree.Insert(collider, layer, proxy.bounds);
        proxy.layer = layer;
    }
    if (!std::exchange(proxy.moved, true)) moved.push_back(&collider);
    dynamics->ObstacleMoved(collider);
    ReportChange(collider);
}

void PhysicsWorld::Unregister(Collider& collider) {
    if (!collider.proxy->leaf) return;
    // Needs the leaf, which the next line takes away.
    ReportChange(collider);
    tree.Remove(std::exchange(collider.proxy->leaf, nullptr), collider.proxy->layer);
    dynamics->ObstacleRemoved(collider);
}

void PhysicsWorld::ReportChange(Collider& collider) {
    const ColliderProxy& proxy = *collider.proxy;
    if (proxy.leaf && !proxy.carried && !collider.isTrigger) OnSolidChanged.Raise(collider, proxy.bounds);
}

void PhysicsWorld::Step() {
    dynamics->Step(Tree());
    TestTriggers();

    // Listeners move, switch and destroy colliders, so they are told only once the search is over.
    for (const auto& [pair, entered] : reports) {
        // An earlier listener in this loop may have disabled or destroyed either side.
        if (!pair.trigger || !pair.visitor || !pair.trigger->proxy->enabled || !pair.visitor->proxy->enabled) continue;
        (entered ? pair.trigger->OnTriggerEnter : pair.trigger->OnTriggerExit).Raise(*pair.visitor);
    }
}

void PhysicsWorld::TestTriggers() {
    const ColliderTree& colliders = Tree();
    reports.clear();
    // Has to run before the loop below clears the `moved` flags that it reads.
    FindExits();
    for (Collider* collider : moved) {
        if (!collider) continue;
        collider->proxy->moved = false;
        if (triggerCount == 0 || !collider->proxy->leaf) continue;
        colliders.Near(collider->proxy->bounds, LayerMask::All(), [&](Collider& other) {
            // Either of the two may be the trigger. If both moved, the pair comes up twice, and
            // the search through `inside` stops the second entry.
            TestEntry(*collider, other);
            TestEntry(other, *collider);
        });
    }
    moved.clear();
}

void PhysicsWorld::FindExits() {
    std::erase_if(inside, [&](const TriggerPair& pair) {
        // A pair in which neither side was placed again cannot have changed.
        if (!pair.trigger->proxy->moved && !pair.visitor->proxy->moved) return false;
        if (IsInside(*pair.trigger, *pair.visitor)) return false;
        reports.push_back({pair, false});
        return true;
    });
}

void PhysicsWorld::TestEntry(Collider& trigger, Collider& visitor) {
    if (!trigger.isTrigger || &trigger.Owner() == &visitor.Owner()) return;
    // Without listeners the pair is not recorded, so one that subscribes later is told of a
    // visitor already inside once either of them moves.
    if (!trigger.OnTriggerEnter.HasListeners() && !trigger.OnTriggerExit.HasListeners()) return;
    if (!trigger.detects.Contains(visitor.Owner().GetLayer())) return;
    const TriggerPair pair{&trigger, &visitor};
    if (std::find(inside.begin(), inside.end(), pair) != inside.end() || !IsInside(trigger, visitor)) return;
    inside.push_back(pair);
    reports.push_back({pair, true});
}

}  // namespace Veldra
