#pragma once

#include "framework/models/models_holder.h"
#include "world/fishing/fishing_settings.h"

namespace Veldra::Models {

enum class FishingState { NotActive, WaitBiting, Biting, Pulling };

/// One attempt at rod fishing: the wait, the bite, and then keeping a zone over a darting fish until the progress is
/// full or empty. Positions are shares of the bar. It runs on game time, and nothing of it is saved.
class FishingMiniGameModel : public Component {
public:
    /// `item` is content, and outlives the attempt.
    void StarFishing(const Veldra::FishingItem& item);
    /// Starts the pulling game during a bite; before one, it ends the attempt.
    void TryStartPulling();
    void CancelFishing() { End(OnCancel); }

    FishingState State() const { return state; }
    void SetState(FishingState value);
    bool IsFishing() const { return state != FishingState::NotActive; }
    /// Of the current or the last attempt.
    const Veldra::FishingItem& FishingItem() const { return *fishingItem; }
    const FishingMiniGameSettings& Settings() const { return *fishingItem->fishingMiniGameSettings; }

    float Progress() const { return progress; }
    float CatchZonePosition() const { return catchZone.position; }
    float FishPosition() const { return fish.position; }
    bool IsFishInCatchZone() const { return isFishInCatchZone; }
    /// The player's one input: true while the pull button is held.
    void SetIsCatchZoneMoveForward(bool forward) { catchZone.forward = forward; }

    /// The other events each follow a raise of this one.
    Event<> OnStateChanged;
    Event<> OnStartFishing, OnWin, OnLose, OnCancel;

protected:
    void Update() override;

private:
    /// Something that slides along the bar.
    struct Marker {
        void Place(float size);
        void Move(float acceleration, float topSpeed);

        float position = 0, lowest = 0, highest = 1;
        float speed = 0;
        bool forward = false;
    };

    void BeginWait();
    void StartPulling();
    /// Answers whether the game goes on.
    bool Pull();
    void SteerFish();
    void End(const Event<>& outcome);

    FishingState state = FishingState::NotActive;
    const Veldra::FishingItem* fishingItem = nullptr;
    /// When the wait, or the bite, is over.
    double stateEndTime = 0;
    Marker catchZone, fish;
    float fishTargetSpeed = 0;
    double fishChangeDirectionTime = 0;
    float progress = 0;
    bool isFishInCatchZone = false;
};

}  // namespace Veldra::Models
