/*
 * Ties a scene object to a Bullet body, which is built when `Awaken` first needs it and dropped
 * when the component is disabled or turned kinematic. Bullet keeps the pose of the centre of mass
 * and the scene that of the object's origin, so `FollowObject` and `FollowSimulation` convert
 * between the two in opposite directions. The flag `movingItself` keeps the body's own moves from
 * counting as someone else's.
 */
#include "platform/physics/rigid_body.h"

#include "platform/content/content.h"
#include "platform/physics/bullet/dynamics.h"
#include "platform/physics/physics.h"

namespace Veldra {
namespace {

constexpr float Friction = 0.9f;
constexpr float RollingFriction = 0.02f;
// Bullet takes a mass of zero for a body that does not move, so smaller and negative masses are
// raised to this.
constexpr float SmallestMass = 0.001f;
/// The size of a body that has no solid collider.
constexpr float BareRadius = 0.1f;

void AddPart(SimulatedBody& body, std::unique_ptr<CollisionShape> part, const RigidPose& pose) {
    // The compound shape keeps a bare pointer to its child; `parts` owns the child and has to keep
    // it for as long.
    body.shape.addChildShape(ToBullet(pose), &part->Bullet());
    body.parts.push_back(std::move(part));
}

void AddCollider(SimulatedBody& body, Collider& collider, const RigidPose& objectPose) {
    const ColliderProxy& proxy = Engine::Get<PhysicsWorld>().Refresh(collider);
    if (!proxy.shape) return;
    // The part is placed by the middle of the shape's box, since a mesh can lie far from its own
    // origin.
    const Vec3 middle = proxy.pose.ToWorld(BoundsOf(proxy.shape->Bullet(), {}).Center());
    AddPart(body, proxy.shape->ConvexCopy(),
            {objectPose.ToLocal(middle), glm::conjugate(objectPose.rotation) * proxy.pose.rotation});
    body.colliders.push_back(&collider);
}

/// Gathers the object's colliders into one shape around their common middle.
void BuildShape(SimulatedBody& body, GameObject& object) {
    for (Collider* collider : object.GetComponentsInChildren<Collider>()) {
        if (collider->Enabled() && !collider->IsTrigger()) {
            AddCollider(body, *collider, {object.Position(), object.Rotation()});
        }
    }
    if (body.parts.empty()) AddPart(body, MakeCapsuleShape(BareRadius, 0), {});

    body.centerOfMass = BoundsOf(body.shape, {}).Center();
    // Bullet takes the shape's origin for the centre of mass, so the parts shift by its offset: a
    // lone box from y 0 to 2 has its centre at 1, and its part moves from 1 to 0.
    for (int part = 0; part < body.shape.getNumChildShapes(); ++part) {
        body.shape.getChildTransform(part).getOrigin() -= ToBullet(body.centerOfMass);
    }
    // Moving children through the reference leaves the compound's own box out of date.
    body.shape.recalculateLocalAabb();
}

/// A fast body can be on one side of the ground in one step and on the other in the next. This puts it back.
void StopAtCrossedSurface(SimulatedBody& simulated, const GameObject& object) {
    btRigidBody& body = simulated.Body();
    RigidPose pose = FromBullet(body.getWorldTransform());
    // The object has not followed this step yet, so it still tells where the centre was before.
    const Vec3 before = object.Position() + object.Rotation() * simulated.centerOfMass;
    const auto crossed = Physics::RaycastPast(&object, {before, pose.position - before},
                                              Distance(before, pose.position), ObstacleLayers, Triggers::Ignore);
    if (!crossed) return;

    const Vec3 extents = BoundsOf(simulated.shape, {}).Extents();
    pose.position = crossed->point + crossed->normal * std::min({extents.x, extents.y, extents.z});
    const Vec3 velocity = FromBullet(body.getLinearVelocity());
    // Takes away only the speed into the surface: (3, -10, 0) against a normal of (0, 1, 0)
    // becomes (3, 0, 0). A body already moving away keeps its velocity.
    body.setLinearVelocity(ToBullet(velocity - crossed->normal * std::min(glm::dot(velocity, crossed->normal), 0.0f)));
    body.setCenterOfMassTransform(ToBullet(pose));
}

}  // namespace

VELDRA_TYPE(RigidBody);

void RigidBody::Describe(Schema<RigidBody>& schema) {
    schema.Field(VELDRA_MEMBER(RigidBody, mass));
    schema.Field(VELDRA_MEMBER(RigidBody, drag));
    schema.Field(VELDRA_MEMBER(RigidBody, angularDrag));
    schema.Field(VELDRA_MEMBER(RigidBody, isKinematic));
    schema.Field(VELDRA_MEMBER(RigidBody, freezeRotation));
}

RigidBody::RigidBody() = default;

void RigidBody::Check(ContentCheck& check) const {
    // The negated test refuses NaN too.
    if (!(drag >= 0 && drag < 1)) check.Error(*this, "drag", "must be at least 0 and below 1, or the body cannot move");
}

RigidBody::~RigidBody() = default;

void RigidBody::SetKinematic(bool kinematic) {
    isKinematic = kinematic;
    if (kinematic) StopSimulating();
    Awaken();
}

void RigidBody::AddForce(Vec3 force) {
    if (Awaken()) simulated->Body().applyCentralImpulse(ToBullet(force * Time::FixedDelta));
}

void RigidBody::AddTorque(Vec3 torque) {
    if (Awaken()) simulated->Body().applyTorqueImpulse(ToBullet(torque * Time::FixedDelta));
}

Vec3 RigidBody::Velocity() const { return simulated ? FromBullet(simulated->Body().getLinearVelocity()) : Vec3(); }

void RigidBody::SetVelocity(Vec3 velocity) {
    if (Awaken()) simulated->Body().setLinearVelocity(ToBullet(velocity));
}

bool RigidBody::IsSleeping() const { return !simulated || !simulated->Body().isActive(); }

void RigidBody::OnEnable() { Awaken(); }

void RigidBody::OnDisable() { StopSimulating(); }

void RigidBody::OnTransformChanged() {
    if (!simulated || movingItself) return;
    displaced = true;
    Awaken();
}

SimulatedBody* RigidBody::Awaken() {
    if (isKinematic || !IsActiveAndEnabled()) return nullptr;
    Dynamics& dynamics = Engine::Get<PhysicsWorld>().Bodies();
    // An existing body is only woken, so changed fields or colliders count from the next time it
    // is built.
    if (simulated) {
        dynamics.Wake(*simulated);
        return simulated.get();
    }

    simulated = std::make_unique<SimulatedBody>();
    simulated->owner = this;
    BuildShape(*simulated, Owner());
    const float safeMass = std::max(mass, SmallestMass);
    btVector3 inertia;
    simulated->shape.calculateLocalInertia(safeMass, inertia);

    btRigidBody& body = simulated->body.emplace(safeMass, nullptr, &simulated->shape, inertia);
    body.setDamping(drag, angularDrag);
    body.setFriction(Friction);
    body.setRollingFriction(RollingFriction);
    body.setAngularFactor(freezeRotation ? 0 : 1);
    // The body is placed before it joins the simulation; it would otherwise start at the world's
    // origin.
    FollowObject();
    dynamics.Add(*simulated);
    return simulated.get();
}

void RigidBody::StopSimulating() {
    // The simulation has to let go of the body before it is freed.
    if (simulated) Engine::Get<PhysicsWorld>().Bodies().Remove(*simulated);
    simulated.reset();
}

void RigidBody::FollowObject() {
    displaced = false;
    const RigidPose pose{Owner().Position(), Owner().Rotation()};
    simulated->Body().setCenterOfMassTransform(
        ToBullet(RigidPose{pose.ToWorld(simulated->centerOfMass), pose.rotation}));
}

void RigidBody::FollowSimulation() {
    StopAtCrossedSurface(*simulated, Owner());
    const RigidPose pose = FromBullet(simulated->Body().getWorldTransform());
    movingItself = true;
    // With the centre of mass 1 above the object's origin and no turn, a body at height 6 puts the
    // object at 5.
    Owner().SetPositionAndRotation(pose.ToWorld(-simulated->centerOfMass), pose.rotation);
    movingItself = false;
}

}  // namespace Veldra
