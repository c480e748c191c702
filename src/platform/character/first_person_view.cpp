/*
 * Turns the character and tilts the eyes by the look vector, while a vertical lag smooths their
 * height. LateUpdate brings the lag up to date before it sets the pitch, because SetPitch ends in
 * PlaceEyes, which writes both to the object. Landings and teleports come in through events of the
 * locomotion.
 */
#include "platform/character/first_person_view.h"

#include "platform/character/character_locomotion.h"
#include "platform/character/player_input.h"

namespace Veldra {
namespace {

constexpr float CatchUpSharpness = 14;
constexpr float DipSharpness = 20;
constexpr float DipPerMetre = 0.12f;
constexpr float LongestLag = 0.5f;

}  // namespace

VELDRA_TYPE(FirstPersonView);

void FirstPersonView::Describe(Schema<FirstPersonView>& schema) {
    schema.Field(VELDRA_MEMBER(FirstPersonView, lookOffset));
    schema.Field(VELDRA_MEMBER(FirstPersonView, pitchLimit));
}

void FirstPersonView::OnEnable() {
    locomotion = Owner().GetComponentInParent<CharacterLocomotion>();
    input = Owner().GetComponentInParent<PlayerInput>();
    Listen(locomotion->OnTeleported, this, &FirstPersonView::Snap);
    Listen(locomotion->OnLand, this, &FirstPersonView::Dip);
    PlaceEyes();
}

void FirstPersonView::SetPitch(float degrees) {
    pitch = Clamp(degrees, -pitchLimit, pitchLimit);
    PlaceEyes();
}

void FirstPersonView::LookAt(Vec3 point) {
    const Vec3 direction = point - Owner().Position();
    locomotion->Turn(DeltaAngle(locomotion->Heading(), Yaw(direction)));
    // Negated because pitch is positive downwards: a point 1 above and 1 ahead gives -45.
    SetPitch(glm::degrees(std::atan2(-direction.y, glm::length(Flat(direction)))));
}

void FirstPersonView::LateUpdate() {
    const float deltaTime = locomotion->DeltaTime();
    const Vec2 turn = input->CurrentLookVector() * deltaTime;
    locomotion->Turn(turn.x);
    TrailFeet(deltaTime);
    SetPitch(pitch - turn.y);
}

// Clearing wasGrounded keeps TrailFeet from taking a teleport's change of height for a step.
void FirstPersonView::Snap() {
    lag = pendingDip = 0;
    wasGrounded = false;
    SetPitch(0);
}

// A fall of 2 metres dips by 0.24; from about 4.2 metres on the limit of 0.5 holds.
void FirstPersonView::Dip(float fallHeight) { pendingDip = std::min(fallHeight * DipPerMetre, LongestLag); }

void FirstPersonView::TrailFeet(float deltaTime) {
    const float feetHeight = locomotion->Position().y;
    // Both frames must be grounded. A step up of 0.3 takes 0.3 off the lag, which holds the eyes
    // at their old height until they catch up.
    if (wasGrounded && locomotion->Grounded()) lag += lastFeetHeight - feetHeight;
    lastFeetHeight = feetHeight;
    wasGrounded = locomotion->Grounded();

    const float dip = pendingDip * Damping(DipSharpness, deltaTime);
    pendingDip -= dip;
    lag = Clamp(lag - dip, -LongestLag, LongestLag) * (1 - Damping(CatchUpSharpness, deltaTime));
}

void FirstPersonView::PlaceEyes() {
    Owner().SetLocalPosition(lookOffset + Axis::Up * lag);
    Owner().SetLocalRotation(AngleAxis(pitch, Axis::Right));
}

}  // namespace Veldra
