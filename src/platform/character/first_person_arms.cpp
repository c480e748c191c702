/*
 * Turns the look vector and the walking speed into a damped sway of the arms and an animator
 * parameter, on the character's own clock. PointAt works apart from that and aims its object in
 * LateUpdate.
 */
#include "platform/character/first_person_arms.h"

#include "platform/animation/animator.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/player_input.h"

namespace Veldra {
namespace {

/// The arms are as far behind as the view turns in this many seconds, up to the limit in degrees.
constexpr float TrailTime = 0.015f;
constexpr float TrailLimit = 4;
constexpr float Sharpness = 10;

}  // namespace

VELDRA_TYPE(FirstPersonArms);
VELDRA_TYPE(PointAt);

void FirstPersonArms::Describe(Schema<FirstPersonArms>& schema) {
    schema.Link(VELDRA_MEMBER(FirstPersonArms, animator));
}

void FirstPersonArms::Awake() {
    locomotion = Owner().GetComponentInParent<CharacterLocomotion>();
    input = Owner().GetComponentInParent<PlayerInput>();
}

void FirstPersonArms::Update() {
    const float blend = Damping(Sharpness, locomotion->DeltaTime());
    // Turning at 200 degrees a second asks for a trail of 3 degrees; from about 267 on it stays at
    // 4.
    trail = Lerp(trail, glm::clamp(input->CurrentLookVector() * TrailTime, -TrailLimit, TrailLimit), blend);
    Owner().SetLocalRotation(FromEuler({trail.y, -trail.x, 0}));

    // In the air the goal is 0, so the walk fades out.
    speed = Lerp(speed, locomotion->Grounded() ? glm::length(Flat(locomotion->Velocity())) : 0.0f, blend);
    animator->SetFloat("Speed", speed);
    animator->SetSpeed(locomotion->TimeScale());
}

void PointAt::Describe(Schema<PointAt>& schema) {
    schema.Field(VELDRA_MEMBER(PointAt, target)).Required();
    schema.Field(VELDRA_MEMBER(PointAt, stretch));
}

void PointAt::LateUpdate() {
    // Measured in the parent's space, in which local rotation and scale apply, so the object needs
    // a parent.
    const Vec3 offset = Owner().Parent()->InverseTransformPoint(target->Position()) - Owner().LocalPosition();
    Owner().SetLocalRotation(LookRotation(offset));
    if (stretch) Owner().SetLocalScale({1, 1, glm::length(offset)});
}

}  // namespace Veldra
