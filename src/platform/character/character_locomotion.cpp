/*
 * Runs the character's abilities and keeps the motor, the heading and the object's transform in
 * step. In each update the abilities act first, then their walk input and speed multipliers become
 * a velocity for the motor, and the motor's position is copied to the object. The motor has a
 * position of its own, so a teleport has to go through Place, which sets both.
 */
#include "platform/character/character_locomotion.h"

#include "platform/character/player_input.h"

namespace Veldra {

VELDRA_TYPE(CharacterLocomotion);

void CharacterLocomotion::Describe(Schema<CharacterLocomotion>& schema) {
    schema.Field(VELDRA_MEMBER(CharacterLocomotion, body));
    schema.Field(VELDRA_MEMBER(CharacterLocomotion, walkSpeed));
    schema.Field(VELDRA_MEMBER(CharacterLocomotion, abilities));
}

void CharacterLocomotion::Awake() {
    motor.Place(Position());
    heading = Yaw(Owner().Forward());
    for (int index = 0; index < std::ssize(abilities); ++index) {
        Ability& ability = *abilities[index];
        ability.locomotion = this;
        ability.controls = GetComponent<PlayerInput>();
        ability.index = index;
    }
    // A second loop, so that every ability has its links and index before any Awake runs and
    // perhaps reaches for another ability.
    for (const auto& ability : abilities) ability->Awake();
}

void CharacterLocomotion::Update() {
    const float deltaTime = DeltaTime();
    if (deltaTime <= 0) return;
    for (const auto& ability : abilities) ability->Update(deltaTime);

    const std::optional<float> fallHeight = motor.Move(WantedVelocity(), deltaTime);
    // Rounding alone must not count as moving everything that the character carries.
    constexpr float Unmoved = 1e-4f;
    if (Distance(motor.Position(), Owner().Position()) > Unmoved) Owner().SetPosition(motor.Position());
    // Raised after the object has moved, so listeners find it where it landed.
    if (fallHeight) OnLand.Raise(*fallHeight);
}

Vec3 CharacterLocomotion::WantedVelocity() const {
    float speed = walkSpeed;
    for (const auto& ability : abilities) {
        // Multipliers compound: a speed of 4.5 under 1.5 and 0.5 becomes 3.375.
        if (ability->active) speed *= ability->SpeedMultiplier();
    }
    return Owner().Rotation() * Vec3(walkInput.x, 0, walkInput.y) * speed;
}

bool CharacterLocomotion::TryStartAbility(Ability* ability) {
    if (!ability || ability->active || !ability->CanStartAbility()) return false;
    // Set before the hook runs, so the ability already counts as active there and a nested start
    // is refused. Stopping mirrors this.
    ability->active = true;
    ability->AbilityStarted();
    return true;
}

bool CharacterLocomotion::TryStopAbility(Ability* ability) {
    if (!ability || !ability->active) return false;
    ability->active = false;
    ability->AbilityStopped();
    return true;
}

bool CharacterLocomotion::TrySetAbilityActive(Ability* ability, bool active) {
    return active ? TryStartAbility(ability) : TryStopAbility(ability);
}

bool CharacterLocomotion::Moving() const { return walkInput != Vec2() || Flat(motor.Velocity()) != Vec3(); }

float CharacterLocomotion::DeltaTime() const { return Time::Delta() * timeScale; }

void CharacterLocomotion::SetPositionAndRotation(Vec3 position, Quat rotation) {
    // Only the heading survives; pitch and roll are dropped, which keeps the character upright.
    Place(position, Yaw(rotation * Axis::Forward));
}

void CharacterLocomotion::Place(Vec3 position, float newHeading) {
    heading = newHeading;
    motor.Place(position);
    Owner().SetPositionAndRotation(position, AngleAxis(heading, Axis::Up));
    OnTeleported.Raise();
}

void CharacterLocomotion::Turn(float degrees) {
    if (degrees == 0) return;
    // Wraps the sum so that it cannot grow without end: 170 plus 20 becomes -170.
    heading = DeltaAngle(0, heading + degrees);
    Owner().SetRotation(AngleAxis(heading, Axis::Up));
}

}  // namespace Veldra
