/*
 * Runs one attempt as a state machine: wait and bite alternate on a timer until the player
 * presses, which cancels during a wait and starts the pulling game during a bite. While pulling,
 * each Update moves the zone and the fish, compares them and shifts the progress until it reaches
 * 0 or 1. Listeners are called synchronously, so the fields they read are set before each raise.
 */
#include "world/fishing/fishing_mini_game_model.h"

namespace Veldra::Models {
namespace {

/// This near an end of the bar the fish always turns away from it.
constexpr float EndMargin = 0.1f;

}  // namespace

VELDRA_MODEL(FishingMiniGameModel, fishingMiniGameModel);

void FishingMiniGameModel::Marker::Place(float size) {
    // Positions are centres, so half the size is kept free at both ends: a size of 0.15 ranges
    // from 0.075 to 0.925.
    position = lowest = size / 2;
    highest = 1 - size / 2;
}

void FishingMiniGameModel::Marker::Move(float acceleration, float topSpeed) {
    // Input changes the speed, not the position, so the marker has inertia: at the default 0.5 for
    // both, the zone takes 2 seconds to turn from full speed back to full speed forward.
    speed = Clamp(speed + (forward ? acceleration : -acceleration) * Time::Delta(), -topSpeed, topSpeed);
    position = Clamp(position + speed * Time::Delta(), lowest, highest);
}

void FishingMiniGameModel::SetState(FishingState value) {
    state = value;
    OnStateChanged.Raise();
}

void FishingMiniGameModel::StarFishing(const Veldra::FishingItem& item) {
    // Has to come before BeginWait, which reads Settings() through this pointer.
    fishingItem = &item;
    BeginWait();
    OnStartFishing.Raise();
}

void FishingMiniGameModel::TryStartPulling() {
    if (state == FishingState::WaitBiting) {
        CancelFishing();
    } else if (state == FishingState::Biting) {
        StartPulling();
    }
}

void FishingMiniGameModel::Update() {
    if (state == FishingState::WaitBiting && Time::Now() >= stateEndTime) {
        stateEndTime = Time::Now() + Settings().bitingTime;
        SetState(FishingState::Biting);
    } else if (state == FishingState::Biting && Time::Now() > stateEndTime) {
        BeginWait();
    } else if (state == FishingState::Pulling) {
        Pull();
    }
}

void FishingMiniGameModel::BeginWait() {
    stateEndTime = Time::Now() + Random().Range(Settings().bitingIntervalMin, Settings().bitingIntervalMax);
    SetState(FishingState::WaitBiting);
}

void FishingMiniGameModel::StartPulling() {
    catchZone.forward = false;
    catchZone.Place(Settings().catchZoneSize);
    fish.Place(Settings().fishSize);
    progress = Settings().startProgress;
    // One step runs before the state changes, so listeners already see fresh positions and
    // progress. If that step ends the attempt, Pulling is never entered.
    if (Pull()) SetState(FishingState::Pulling);
}

bool FishingMiniGameModel::Pull() {
    const FishingMiniGameSettings& settings = Settings();
    catchZone.Move(settings.catchZoneAcceleration, settings.catchZoneMoveSpeed);
    SteerFish();
    fish.Move(settings.fishAcceleration, fishTargetSpeed);

    // Only the fish's centre counts, not its size. With the defaults, progress starts at 0.2, so
    // 0.8 seconds outside loses and 3.2 seconds inside wins.
    isFishInCatchZone = std::abs(fish.position - catchZone.position) < settings.catchZoneSize / 2;
    const float rate = isFishInCatchZone ? settings.progressForwardSpeed : -settings.progressBackSpeed;
    progress = Clamp01(progress + rate * Time::Delta());
    if (progress > 0 && progress < 1) return true;
    End(progress >= 1 ? OnWin : OnLose);
    return false;
}

void FishingMiniGameModel::SteerFish() {
    const bool isAtAnEnd = fish.position <= fish.lowest || fish.position >= fish.highest;
    if (Time::Now() < fishChangeDirectionTime && !isAtAnEnd) return;

    if (fish.position < fish.lowest + EndMargin) {
        fish.forward = true;
    } else {
        // Near the far end the fish turns back; in between it is an even chance. A fish of size
        // 0.1 always turns forward below 0.15 and back above 0.85.
        fish.forward = fish.position <= fish.highest - EndMargin && Random().Chance(0.5f);
    }
    const FishingMiniGameSettings& settings = Settings();
    fishChangeDirectionTime =
        Time::Now() + Random().Range(settings.fishChangeMoveTimeMin, settings.fishChangeMoveTimeMax);
    fishTargetSpeed = Random().Range(settings.fishMoveSpeedMin, settings.fishMoveSpeedMax);
}

void FishingMiniGameModel::End(const Event<>& outcome) {
    SetState(FishingState::NotActive);
    outcome.Raise();
}

}  // namespace Veldra::Models
