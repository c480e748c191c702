/*
 * Turns input and the motion of other objects into calls on the locomotion and its motor. Walk and
 * Jump start and stop themselves from Update, which therefore has to run while they are inactive
 * as well.
 */
#include "platform/character/movement_abilities.h"

#include "platform/character/character_locomotion.h"
#include "platform/character/player_input.h"

namespace Veldra {

VELDRA_TYPE(Walk);
VELDRA_TYPE(Jump);
VELDRA_TYPE(SpeedChange);
VELDRA_TYPE(MoveWithObject);

void Walk::Update(float) {
    const Vec2 axes{Controls().GetAxis(InputNames::Horizontal), Controls().GetAxis(InputNames::Vertical)};
    // Shortens input longer than 1, so (1, 1) becomes about (0.71, 0.71) and diagonals are no
    // faster. Shorter input keeps its length, and zero is divided by 1.
    Locomotion().SetWalkInput(axes / std::max(glm::length(axes), 1.0f));
    Locomotion().TrySetAbilityActive(this, axes != Vec2());
}

void Jump::Describe(Schema<Jump>& schema) {
    schema.Field(VELDRA_MEMBER(Jump, force));
    schema.Field(VELDRA_MEMBER(Jump, preventSlopeLimitJump));
    schema.Field(VELDRA_MEMBER(Jump, graceTime));
}

void Jump::Update(float deltaTime) {
    const bool grounded = Locomotion().Grounded();
    timeInAir = grounded ? 0 : timeInAir + deltaTime;
    timeSincePress = Controls().GetButtonDown(InputNames::Jump) ? 0 : timeSincePress + deltaTime;
    // Stopped before the start below, so that a press from 0.1 seconds before landing can begin
    // the next jump in the same frame.
    if (grounded) Locomotion().TryStopAbility(this);
    if (timeSincePress <= graceTime) Locomotion().TryStartAbility(this);
}

void Jump::AbilityStarted() {
    // Infinity stays infinite however much time is added, so there is no second jump before the
    // ground resets timeInAir, and the press is used up.
    timeInAir = Never;
    timeSincePress = Never;
    Locomotion().Motor().Launch(force);
}

void SpeedChange::Describe(Schema<SpeedChange>& schema) { schema.Field(VELDRA_MEMBER(SpeedChange, speedMultiplier)); }

GameObject* MoveWithObject::Target() const { return target; }

void MoveWithObject::SetTarget(GameObject* newTarget) {
    // Setting the same target again must not refresh the last pose, or its motion since the last
    // Update would be lost.
    if (target == newTarget) return;
    target = newTarget;
    if (target) {
        lastPosition = target->Position();
        lastRotation = target->Rotation();
    }
    Locomotion().TrySetAbilityActive(this, newTarget != nullptr);
}

void MoveWithObject::Update(float) {
    if (!target) Locomotion().TryStopAbility(this);
    if (!IsActive()) return;
    if (target->Position() == lastPosition && target->Rotation() == lastRotation) return;

    const Quat turn = target->Rotation() * glm::conjugate(lastRotation);
    const Vec3 feet = Locomotion().Motor().Position();
    // Swings the feet around the object's old position, then moves them along with it. After half
    // a turn about a fixed origin, feet at (2, 0, 0) are carried by (-4, 0, 0).
    Locomotion().Motor().Carry(target->Position() + turn * (feet - lastPosition) - feet);
    Locomotion().Turn(Yaw(turn * Axis::Forward));
    lastPosition = target->Position();
    lastRotation = target->Rotation();
}

}  // namespace Veldra
