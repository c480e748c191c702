/*
 * Moves a lift between floors at the pull of switches, and carries the player along. Switches on
 * the floors call it to their own floor, while the up and down switches step it by one. Every
 * request passes through TryMoveToFloor, which checks the blocking mechanisms and sets the target
 * that FixedUpdate then approaches. A restored lift takes the same path, so an interrupted ride
 * goes on after a load.
 */
#include "world/puzzles/tower_lift.h"

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/audio/audio.h"
#include "platform/character/movement_abilities.h"
#include "player/movement/player_placement.h"
#include "world/puzzles/puzzle_switches.h"
#include "world/zones/detect_player_zone.h"

namespace Veldra {

VELDRA_TYPE(TowerLift);

void TowerLiftData::Describe(Schema<TowerLiftData>& schema) {
    schema.Field(VELDRA_MEMBER(TowerLiftData, currentFloor));
    schema.Field(VELDRA_MEMBER(TowerLiftData, currentPosition));
}

void FloorSetting::Describe(Schema<FloorSetting>& schema) {
    schema.Field(VELDRA_MEMBER(FloorSetting, liftPosition)).Required();
    schema.Field(VELDRA_MEMBER(FloorSetting, blockingMechanisms));
    schema.Field(VELDRA_MEMBER(FloorSetting, callLiftSwitches));
}

void TowerLift::Describe(Schema<TowerLift>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(TowerLift, floorSettings));
    schema.Field(VELDRA_MEMBER(TowerLift, moveUpSwitch)).Required();
    schema.Field(VELDRA_MEMBER(TowerLift, moveDownSwitch)).Required();
    schema.Field(VELDRA_MEMBER(TowerLift, liftTransform)).Required();
    schema.Link(VELDRA_MEMBER(TowerLift, detectPlayerZone)).Required();
    schema.Field(VELDRA_MEMBER(TowerLift, moveSpeed));
    schema.Link(VELDRA_MEMBER(TowerLift, audioSource));
    schema.Field(VELDRA_MEMBER(TowerLift, switchSound));
}

bool TowerLift::IsCanMoveToFloor(int floor) const {
    if (floor < 0 || floor >= std::ssize(floorSettings)) return false;
    // Mechanisms of all floors from the bottom up to the target must be on, wherever the lift is
    // now. One that is off on floor 1 blocks floors 1 and 2, but not floor 0.
    for (int passed = 0; passed <= floor; ++passed) {
        for (const Ref<PuzzleMovingMechanism>& mechanism : floorSettings[passed].blockingMechanisms) {
            if (!mechanism->IsOn()) return false;
        }
    }
    return true;
}

void TowerLift::TryMoveToFloor(int floor) {
    if (!IsCanMoveToFloor(floor)) return;
    SetCurrentFloor(floor);
    targetPosition = floorSettings[floor].liftPosition;
    SetIsLiftMoving(true);
    if (!audioSource || !switchSound) return;
    audioSource->SetClip(switchSound);
    audioSource->SetLoop(true);
    audioSource->Play();
}

void TowerLift::AfterStart() {
    for (int floor = 0; floor < std::ssize(floorSettings); ++floor) {
        for (const Ref<PuzzleSwitch>& call : floorSettings[floor].callLiftSwitches) {
            call->OnIsOnChanged.Add(this, [this, floor](PuzzleSwitch& pulled) {
                // Only turning on counts, so a switch that falls back does not call the lift
                // again. A call is also accepted during a ride and replaces the target.
                if (pulled.IsOn()) TryMoveToFloor(floor);
            });
        }
    }
    // Without a player object carry stays unset, and the lift runs without carrying.
    if (GameModels().playerGO) carry = PlayerLocomotion().GetAbility<MoveWithObject>();
    moveUpSwitch->OnIsOnChanged.Add(this, [this](PuzzleSwitch& pulled) { StepIfResting(pulled, 1); });
    moveDownSwitch->OnIsOnChanged.Add(this, [this](PuzzleSwitch& pulled) { StepIfResting(pulled, -1); });
    detectPlayerZone->OnIsPlayerInZoneChanged.Add(this, &TowerLift::UpdateCarry);
}

void TowerLift::OnDisable() {
    // Releases the player, whose movement would otherwise keep following a disabled lift.
    if (carry) carry->SetTarget(nullptr);
}

void TowerLift::OnApplied() {
    liftTransform->SetLocalPosition(CurrentPosition());
    fixedPosition = CurrentPosition();
    // Whether the floor can be reached depends on mechanisms whose own turn to be restored may come later.
    for (const FloorSetting& floor : floorSettings) {
        for (const Ref<PuzzleMovingMechanism>& mechanism : floor.blockingMechanisms) {
            // Must be done before the move below, which would be refused if a mechanism still had
            // its default off state. Those already restored are skipped.
            if (!mechanism->IsRestored()) mechanism->Restore();
        }
    }
    TryMoveToFloor(CurrentFloor());
}

void TowerLift::StepIfResting(const PuzzleSwitch& pulled, int floors) {
    // Steps past either end, such as -1 from floor 0, are turned down by the range check in
    // IsCanMoveToFloor.
    if (pulled.IsOn() && !IsLiftMoving()) TryMoveToFloor(CurrentFloor() + floors);
}

void TowerLift::UpdateCarry() {
    if (carry) carry->SetTarget(detectPlayerZone->IsPlayerInZone() ? liftTransform.Get() : nullptr);
}

void TowerLift::FixedUpdate() {
    // Sets a restored position once more, then clears it. It comes before Move, so the first step
    // starts from there.
    if (const std::optional<Vec3> position = std::exchange(fixedPosition, std::nullopt))
        liftTransform->SetLocalPosition(*position);
    // The player is frozen while the scene loads, and would be left behind.
    if (IsLiftMoving() && !GameModels().sceneTransitionModel->IsSceneTransition()) Move();
}

void TowerLift::Move() {
    // A squared distance, so the lift counts as arrived within 0.1 units. At 0.3 away, 0.09 is
    // above the limit and it moves on; at 0.08, 0.0064 is below and it stops where it is.
    constexpr float ArrivalSqrDistance = 0.01f;
    const Vec3 position = liftTransform->LocalPosition();
    if (SqrDistance(position, targetPosition) > ArrivalSqrDistance) {
        // At a speed of 2 and a step of 0.02 s this covers 0.04 units, and MoveTowards does not
        // overshoot the target.
        liftTransform->SetLocalPosition(MoveTowards(position, targetPosition, moveSpeed * Time::FixedDelta));
        return;
    }
    SetIsLiftMoving(false);
    if (audioSource) audioSource->Stop();
}

}  // namespace Veldra
