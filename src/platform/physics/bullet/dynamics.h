#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/bullet/physics_world.h"

namespace Veldra {

class RigidBody;

/// What rigid bodies collide with. Creatures and the player walk through debris and dropped things.
inline constexpr LayerMask ObstacleLayers = LayerMask::All().Without({Layer::Player, Layer::Enemy, Layer::Pet});

/// A rigid body as Bullet knows it. Its origin is the centre of mass.
struct SimulatedBody {
    Bounds WorldBounds() const { return BoundsOf(shape, FromBullet(Body().getWorldTransform())); }

    /// Made once the shape and the mass are known, before the body joins the world.
    btRigidBody& Body() {
        if (!body) throw std::logic_error("the rigid body has not been made yet");
        return *body;
    }
    const btRigidBody& Body() const { return const_cast<SimulatedBody&>(*this).Body(); }

    RigidBody* owner = nullptr;
    std::vector<Ref<Collider>> colliders;
    std::vector<std::unique_ptr<CollisionShape>> parts;
    btCompoundShape shape{/*enableDynamicAabbTree=*/false};
    std::optional<btRigidBody> body;
    /// From the object's origin, along its axes.
    Vec3 centerOfMass;
};

/// Simulates rigid bodies. Bullet visits everything in its world on every step, so that world holds just the bodies
/// and the obstacles near those that are awake, and is not stepped at all while they sleep.
class Dynamics {
public:
    Dynamics();
    ~Dynamics();

    void Add(SimulatedBody& body);
    void Remove(SimulatedBody& body);
    void Wake(SimulatedBody& body);
    void ObstacleMoved(Collider& collider);
    void ObstacleRemoved(Collider& collider);
    void Step(const ColliderTree& colliders);

private:
    void WakeAround(const Bounds& region);
    void BorrowObstacles(const SimulatedBody& body, const ColliderTree& colliders);
    void ReturnObstacles();

    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<SimulatedBody*> bodies;
    std::unordered_map<Ref<Collider>, btCollisionObject> obstacles;
    bool anyAwake = false;
};

}  // namespace Veldra
