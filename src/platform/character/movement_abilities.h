#pragma once

#include <limits>

#include "platform/character/ability.h"
#include "platform/content/codecs.h"
#include "platform/core/math.h"

namespace Veldra {

class GameObject;

/// Walks where the movement axes point. Active while they do.
class Walk : public Ability {
    void Update(float deltaTime) override;
};

/// Jumps when its button goes down. Active until the character is back on the ground.
class Jump : public Ability {
public:
    static void Describe(Schema<Jump>& schema);

    /// The speed of the take-off, in metres a second.
    float Force() const { return force; }
    void SetForce(float newForce) { force = newForce; }
    bool PreventSlopeLimitJump() const { return preventSlopeLimitJump; }

    bool CanStartAbility() const override { return timeInAir <= graceTime; }

private:
    static constexpr float Never = std::numeric_limits<float>::infinity();

    void Update(float deltaTime) override;
    void AbilityStarted() override;

    float force = 6.5f;
    bool preventSlopeLimitJump = true;
    /// A press this long before a landing, or after leaving a ledge, still jumps.
    float graceTime = 0.12f;

    float timeInAir = Never;
    float timeSincePress = Never;
};

class SpeedChange : public Ability {
public:
    static void Describe(Schema<SpeedChange>& schema);

    float SpeedMultiplier() const override { return speedMultiplier; }

private:
    float speedMultiplier = 1;
};

/// Carries the character along with a moving object, such as a lift. Active while it has a target.
class MoveWithObject : public Ability {
public:
    GameObject* Target() const;
    /// None lets go.
    void SetTarget(GameObject* newTarget);

    bool CanStartAbility() const override { return static_cast<bool>(target); }

private:
    void Update(float deltaTime) override;

    Ref<GameObject> target;
    Vec3 lastPosition;
    Quat lastRotation;
};

}  // namespace Veldra
