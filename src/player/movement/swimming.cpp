/*
 * Turns the depth told by the water detector into one vertical offset, which Update applies every
 * frame. The eyes glide towards it, while the hit box and the aim take it at once. The offset
 * stays 0 until a first-person view is first found. Speed is handled apart from this, by the
 * detector's swim flag.
 */
#include "player/movement/swimming.h"

#include "platform/character/character_locomotion.h"
#include "platform/character/first_person_view.h"
#include "platform/character/movement_abilities.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/movement/water_detector.h"

namespace Veldra::Controllers {
namespace {

constexpr int SwimSpeedAbilityIndex = 6;
// Squared to match SqrDistance: offsets less than 0.00001 apart count as the same.
constexpr float SameOffsetSquared = 1e-10f;

}  // namespace

VELDRA_TYPE(PlayerSwimController);

void PlayerSwimController::Describe(Schema<PlayerSwimController>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerSwimController, offsetChangeSpeed));
}

void PlayerSwimController::OnEnable() {
    const GameObject& player = *GameModels().playerGO;
    characterLocomotion = player.GetComponent<CharacterLocomotion>();
    hitBox = &player.GetComponentInChildren<PlayerDamageable>()->Owner();
    targetPlayer = player.GetComponent<TargetPlayer>();

    WaterDetector& detector = *GameModels().playerWaterDetector;
    Listen(detector.OnIsInWaterChanged, this, &PlayerSwimController::UpdateOffset);
    Listen(detector.OnCurrentDepthChanged, this, &PlayerSwimController::UpdateOffset);
    Listen(detector.OnIsSwimChanged, this, &PlayerSwimController::UpdateSpeed);
    // The events tell of changes only, so a player who is already in water needs both updates once
    // here.
    UpdateOffset();
    UpdateSpeed();
}

void PlayerSwimController::OnDisable() {
    // If no view was ever found, there is no original offset to put back.
    if (firstPersonView) firstPersonView->SetLookOffset(originalLookOffset);
    if (characterLocomotion) SetSwimSpeed(false);
}

FirstPersonView* PlayerSwimController::FindFirstPersonView() {
    // Looked for until it is there: the eyes may be switched off, as by a scene camera, when this starts.
    if (!firstPersonView) {
        firstPersonView = GameModels().playerGO->GetComponentInChildren<FirstPersonView>();
        if (firstPersonView) {
            // Recorded before this class moves the eyes, as the base that FollowDepth adds to and
            // OnDisable restores. The depth is applied right after, since its events may have come
            // before the view was there.
            originalLookOffset = firstPersonView->LookOffset();
            FollowDepth();
        }
    }
    return firstPersonView;
}

void PlayerSwimController::UpdateOffset() {
    if (FindFirstPersonView()) FollowDepth();
}

void PlayerSwimController::FollowDepth() {
    const WaterDetector& detector = *GameModels().playerWaterDetector;
    // The eyes sink with the depth, but no farther than SwimDepth: with 0.5 there, a depth of 0.3
    // gives -0.3 and a depth of 4 gives -0.5.
    offsetY = detector.IsInWater() ? -std::min(detector.CurrentDepth(), detector.SwimDepth()) : 0;
    targetLookOffset = originalLookOffset + Axis::Up * offsetY;
}

void PlayerSwimController::UpdateSpeed() { SetSwimSpeed(GameModels().playerWaterDetector->IsSwim()); }

void PlayerSwimController::SetSwimSpeed(bool active) {
    characterLocomotion->TrySetAbilityActive(characterLocomotion->GetAbility<SpeedChange>(SwimSpeedAbilityIndex),
                                             active);
}

void PlayerSwimController::Update() {
    if (FirstPersonView* view = FindFirstPersonView()) {
        const Vec3 lookOffset = view->LookOffset();
        if (SqrDistance(lookOffset, targetLookOffset) > SameOffsetSquared) {
            // At a speed of 10 and a frame of 0.02 seconds, a fifth of the gap closes. The clamp
            // keeps a long frame from overshooting.
            const float share = std::clamp(offsetChangeSpeed * Time::Delta(), 0.0f, 1.0f);
            view->SetLookOffset(Lerp(lookOffset, targetLookOffset, share));
        }
    }
    // The height is replaced, not added to, so it doesn't build up over the frames.
    hitBox->SetLocalPosition(Flat(hitBox->LocalPosition()) + Axis::Up * offsetY);
    targetPlayer->SetTargetOffsetAdjusment(offsetY);
}

}  // namespace Veldra::Controllers
