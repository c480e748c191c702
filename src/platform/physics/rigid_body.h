#pragma once

#include <memory>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace Veldra {

struct SimulatedBody;

/// Lets an object fall and tumble, in the shape of the solid colliders on it and below it (a mesh counts as its box).
/// It starts at rest each time it is enabled.
class RigidBody : public Component {
public:
    static void Describe(Schema<RigidBody>& schema);

    RigidBody();
    ~RigidBody() override;

    /// A kinematic body stays where it is put, and takes no forces.
    bool IsKinematic() const { return isKinematic; }
    void SetKinematic(bool kinematic);

    /// In newtons and newton metres, in world space, acting for one physics step.
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    bool IsSleeping() const;

    void Check(ContentCheck& check) const override;

private:
    friend class Dynamics;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;
    /// The simulated body, made on first need and woken; none while kinematic or inactive.
    SimulatedBody* Awaken();
    void StopSimulating();
    void FollowObject();
    void FollowSimulation();

    float mass = 1;
    /// The share of its speed that the body loses each second, below 1: a body that lost all of it could not even fall.
    float drag = 0.1f;
    float angularDrag = 0.6f;
    bool isKinematic = false;
    bool freezeRotation = false;

    std::unique_ptr<SimulatedBody> simulated;
    /// Someone else has moved the object since the last step.
    bool displaced = false;
    bool movingItself = false;
};

}  // namespace Veldra
