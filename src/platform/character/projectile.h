#pragma once

#include <optional>

#include "platform/physics/physics.h"

namespace Veldra {

/// Flies in an arc, point first, until it strikes something; stays there for a while, and returns to the pool.
class Projectile : public Component {
public:
    static void Describe(Schema<Projectile>& schema);

    /// Launches it from where it is. `torque` is a spin in degrees a second, of which the roll shows. It passes
    /// through its owner unless `collidesWithOwner`, and falls along `gravityDirection`.
    virtual void Initialize(Vec3 launchVelocity, Vec3 torque, GameObject* ownerObject, Component* damageSource,
                            bool collidesWithOwner, Vec3 gravityDirection);

    /// The owner that it was launched with.
    GameObject* Shooter() const;
    Component* OwnerDamageSource() const { return ownerDamageSource; }
    Vec3 Velocity() const { return velocity; }
    bool IsFlying() const { return flying; }

protected:
    /// The end of the flight: with what was struck, or with nothing when its time ran out.
    virtual void OnCollision(const std::optional<RaycastHit>& hit);

    void Update() override;
    void OnDisable() override;

private:
    void Fly(float deltaTime);
    void StayLodged();
    void ShowFlight(bool inFlight);

    LayerMask impactLayers = LayerMask::All();
    float gravityMagnitude = 0;
    float lifespan = 6;
    /// How long it stays after an impact.
    float lingerTime = 1;
    /// Whether it lodges in what it strikes, and moves with that.
    bool sticks = false;
    /// Children that show only before, and only after, an impact.
    Ref<GameObject> flightEffect, impactEffect;

    Ref<GameObject> owner;
    Ref<Component> ownerDamageSource;
    bool ownerCollision = false;
    bool flying = false;
    Vec3 velocity, gravity;
    float spin = 0, roll = 0;
    float timeLeft = 0;
    Ref<Collider> lodgedIn;
    RigidPose lodgedPose;
};

}  // namespace Veldra
