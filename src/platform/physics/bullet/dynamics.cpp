/*
 * Runs rigid bodies in a private Bullet world and lends it the colliders around them as fixed
 * obstacles. Each step brings displaced bodies up to date, borrows obstacles near the awake ones,
 * simulates, and passes the results to the owners. Obstacles stay borrowed until their collider is
 * removed or a step finds no body awake. The anyAwake flag lets a step end at once, so whatever
 * disturbs a body has to go through Wake.
 */
#include "platform/physics/bullet/dynamics.h"

#include "platform/physics/rigid_body.h"

namespace Veldra {
namespace {

constexpr float Gravity = 9.81f;
constexpr float ObstacleFriction = 0.9f;
/// How far around a body obstacles count, beyond its travel in one step.
constexpr float Surroundings = 0.2f;

bool IsObstacle(Collider& collider) {
    // Carried colliders already take part through their body, which would otherwise collide with
    // its own obstacle.
    return !collider.IsTrigger() && !PhysicsWorld::ProxyOf(collider).carried &&
           ObstacleLayers.Contains(collider.Owner().GetLayer());
}

bool HasAnythingBelow(const SimulatedBody& body, const ColliderTree& colliders) {
    constexpr float Depth = 1000;
    bool found = false;
    colliders.Along({body.WorldBounds().Center(), -Axis::Up}, Depth, ObstacleLayers,
                    [&](Collider& collider) { found = found || IsObstacle(collider); });
    return found;
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    // Bullet sets these pools aside up front, when the configuration is built.
    pools.m_defaultMaxPersistentManifoldPoolSize = 512;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return pools;
}

}  // namespace

Dynamics::Dynamics() : configuration(SmallPools()) { world.setGravity({0, -Gravity, 0}); }

// The obstacles are destroyed before the world, which would still point to them.
Dynamics::~Dynamics() { ReturnObstacles(); }

void Dynamics::Add(SimulatedBody& body) {
    for (Collider* collider : body.colliders) {
        // Must come before `carried` is set: IsObstacle has to accept the collider still, or the
        // bodies resting on it would not be woken.
        ObstacleRemoved(*collider);
        PhysicsWorld::ProxyOf(*collider).carried = true;
    }
    bodies.push_back(&body);
    world.addRigidBody(&body.Body());
    Wake(body);
}

void Dynamics::Remove(SimulatedBody& body) {
    world.removeRigidBody(&body.Body());
    // The body leaves the list before WakeAround, which reads each listed body's broadphase
    // handle; Bullet has just cleared this one.
    std::erase(bodies, &body);
    for (Collider* collider : body.colliders) {
        if (collider) PhysicsWorld::ProxyOf(*collider).carried = false;
    }
    WakeAround(body.WorldBounds());
}

void Dynamics::Wake(SimulatedBody& body) {
    body.Body().activate();
    anyAwake = true;
}

void Dynamics::ObstacleMoved(Collider& collider) {
    if (bodies.empty() || !IsObstacle(collider)) return;
    const ColliderProxy& proxy = PhysicsWorld::ProxyOf(collider);
    // An obstacle that is not borrowed has no pose to correct here, but it may have moved into or
    // out from under a sleeping body, so the wake below happens either way.
    if (btCollisionObject* obstacle = FindIn(obstacles, &collider)) obstacle->setWorldTransform(ToBullet(proxy.pose));
    WakeAround(proxy.bounds);
}

void Dynamics::ObstacleRemoved(Collider& collider) {
    if (btCollisionObject* obstacle = FindIn(obstacles, &collider)) {
        // Bullet holds the object's address, so it must let go before the map destroys it.
        world.removeCollisionObject(obstacle);
        obstacles.erase(&collider);
    }
    if (IsObstacle(collider)) WakeAround(PhysicsWorld::ProxyOf(collider).bounds);
}

void Dynamics::WakeAround(const Bounds& region) {
    const Bounds reach{region.min - Surroundings, region.max + Surroundings};
    for (SimulatedBody* body : bodies) {
        const btBroadphaseProxy& known = *body->Body().getBroadphaseHandle();
        if (reach.Overlaps({FromBullet(known.m_aabbMin), FromBullet(known.m_aabbMax)})) Wake(*body);
    }
}

void Dynamics::Step(const ColliderTree& colliders) {
    if (!anyAwake) return;
    // Set again below by each body that is still active and not left waiting.
    anyAwake = false;
    for (SimulatedBody* body : bodies) {
        if (!body->Body().isActive()) continue;
        if (body->owner->displaced) body->owner->FollowObject();
        if (body->Body().getLinearVelocity().y() < 0 && !HasAnythingBelow(*body, colliders)) {
            // Its world is not loaded. It waits where it is, and the ground wakes it when it comes back.
            body->Body().setActivationState(ISLAND_SLEEPING);
            continue;
        }
        anyAwake = true;
        BorrowObstacles(*body, colliders);
    }
    if (!anyAwake) return ReturnObstacles();

    // With no substeps allowed, Bullet advances by exactly this time in one go, without
    // interpolating.
    world.stepSimulation(Time::FixedDelta, /*maxSubSteps=*/0);
    for (SimulatedBody* body : bodies) {
        if (body->Body().isActive()) body->owner->FollowSimulation();
    }
}

void Dynamics::BorrowObstacles(const SimulatedBody& body, const ColliderTree& colliders) {
    const Bounds bounds = body.WorldBounds();
    // At 10 units per second and a step of 0.02, the margin is 0.2 + 0.2 = 0.4.
    const float margin = Surroundings + body.Body().getLinearVelocity().length() * Time::FixedDelta;
    colliders.Near({bounds.min - margin, bounds.max + margin}, ObstacleLayers, [&](Collider& collider) {
        if (!IsObstacle(collider) || obstacles.contains(&collider)) return;
        const ColliderProxy& proxy = PhysicsWorld::ProxyOf(collider);
        // Elements of an unordered_map stay in place when it grows, so Bullet can keep this
        // address.
        btCollisionObject& obstacle = obstacles[&collider];
        obstacle.setCollisionShape(&proxy.shape->Bullet());
        obstacle.setWorldTransform(ToBullet(proxy.pose));
        obstacle.setFriction(ObstacleFriction);
        // Bullet skips pairs in which neither object is active, so obstacles cost nothing against
        // sleeping bodies.
        obstacle.setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(&obstacle);
    });
}

void Dynamics::ReturnObstacles() {
    for (auto& [collider, obstacle] : obstacles) world.removeCollisionObject(&obstacle);
    obstacles.clear();
}

}  // namespace Veldra
