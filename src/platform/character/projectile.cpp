/*
 * Flies a pooled projectile by its own ballistics, casting a ray along each frame's path.
 * Initialize starts the flight, and OnCollision ends it, on a hit or when time runs out. After
 * that Update keeps the projectile where it struck, or lodged in a moving host, until it goes back
 * to the pool. The field timeLeft serves both phases: first the lifespan, then the linger time.
 */
#include "platform/character/projectile.h"

#include "platform/scene/object_pool.h"

namespace Veldra {

VELDRA_TYPE(Projectile);

void Projectile::Describe(Schema<Projectile>& schema) {
    schema.Field(VELDRA_MEMBER(Projectile, impactLayers));
    schema.Field(VELDRA_MEMBER(Projectile, gravityMagnitude));
    schema.Field(VELDRA_MEMBER(Projectile, lifespan));
    schema.Field(VELDRA_MEMBER(Projectile, lingerTime));
    schema.Field(VELDRA_MEMBER(Projectile, sticks));
    schema.Field(VELDRA_MEMBER(Projectile, flightEffect));
    schema.Field(VELDRA_MEMBER(Projectile, impactEffect));
}

void Projectile::Initialize(Vec3 launchVelocity, Vec3 torque, GameObject* ownerObject, Component* damageSource,
                            bool collidesWithOwner, Vec3 gravityDirection) {
    velocity = launchVelocity;
    // Of the torque, z alone counts, as a roll about the direction of flight.
    spin = torque.z;
    roll = 0;
    owner = ownerObject;
    ownerDamageSource = damageSource;
    ownerCollision = collidesWithOwner;
    // The argument gives the direction alone; the strength is the projectile's own.
    gravity = Normalized(gravityDirection) * gravityMagnitude;
    timeLeft = lifespan;
    Owner().SetRotation(LookRotation(velocity));
    ShowFlight(true);
}

GameObject* Projectile::Shooter() const { return owner; }

// Drops the state of the last flight, so that a reused projectile does not hold on to an old host.
void Projectile::OnDisable() {
    flying = false;
    lodgedIn = nullptr;
    if (impactEffect) impactEffect->SetActive(false);
}

void Projectile::Update() {
    timeLeft -= Time::Delta();
    if (flying) {
        Fly(Time::Delta());
    } else if (timeLeft <= 0 || (sticks && !(lodgedIn && lodgedIn->IsActiveAndEnabled()))) {
        Engine::Get<ObjectPool>().Return(Owner());
    } else if (sticks) {
        StayLodged();
    }
}

void Projectile::Fly(float deltaTime) {
    // Running out of time counts as a collision without a hit: timeLeft becomes 0, and the next
    // Update returns the projectile.
    if (timeLeft <= 0) return OnCollision(std::nullopt);
    // Half a frame of gravity gives the mean velocity, and so the exact parabola: from rest, with
    // gravity 10 and 0.1 seconds, it drops 0.05. The direction is as long as the frame's path,
    // which is why PointAt(1) below is its end.
    const Ray path{Owner().Position(), (velocity + gravity * (deltaTime / 2)) * deltaTime};
    const GameObject* ignored = ownerCollision ? nullptr : owner.Get();
    const auto hit = Physics::RaycastPast(ignored, path, glm::length(path.direction), impactLayers);

    velocity += gravity * deltaTime;
    roll += spin * deltaTime;
    Owner().SetPositionAndRotation(hit ? hit->point : path.PointAt(1),
                                   LookRotation(velocity) * AngleAxis(roll, Axis::Forward));
    // Comes after the pose is set, because the lodged pose is taken from the rotation at impact.
    if (hit) OnCollision(hit);
}

void Projectile::OnCollision(const std::optional<RaycastHit>& hit) {
    ShowFlight(false);
    timeLeft = hit ? lingerTime : 0;
    if (!hit || !sticks) return;
    lodgedIn = hit->collider;
    // A pooled host can be back in use within the frame, so finding it enabled later proves nothing.
    Listen(lodgedIn->OnRemoved, this, [this] { lodgedIn = nullptr; });
    const GameObject& host = lodgedIn->Owner();
    // Stored relative to the host, so that StayLodged can rebuild the world pose after the host
    // has moved or turned.
    lodgedPose = {host.InverseTransformPoint(hit->point), glm::conjugate(host.Rotation()) * Owner().Rotation()};
}

/// It is never made a child of what it struck, which may be pooled or destroyed meanwhile.
void Projectile::StayLodged() {
    const GameObject& host = lodgedIn->Owner();
    Owner().SetPositionAndRotation(host.TransformPoint(lodgedPose.position), host.Rotation() * lodgedPose.rotation);
}

void Projectile::ShowFlight(bool inFlight) {
    flying = inFlight;
    if (flightEffect) flightEffect->SetActive(inFlight);
    if (impactEffect) impactEffect->SetActive(!inFlight);
}

}  // namespace Veldra
