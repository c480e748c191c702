#pragma once

#include "platform/storage/saver.h"

namespace Veldra {

class AudioClip;
class AudioSource;
class DetectPlayerZone;
class MoveWithObject;
class PuzzleMovingMechanism;
class PuzzleSwitch;

struct TowerLiftData {
    static void Describe(Schema<TowerLiftData>& schema);

    int currentFloor = 0;
    Vec3 currentPosition;
};

struct FloorSetting {
    static void Describe(Schema<FloorSetting>& schema);

    /// The platform's local position at this floor.
    Vec3 liftPosition;
    /// All must be on before the lift goes to this floor, or past it.
    std::vector<Ref<PuzzleMovingMechanism>> blockingMechanisms;
    std::vector<Ref<PuzzleSwitch>> callLiftSwitches;
};

/// A platform that switches send between the floors of a tower, with the player on it.
class TowerLift : public Saved<TowerLiftData> {
public:
    static void Describe(Schema<TowerLift>& schema);

    /// The floor that it rests at or moves to.
    int CurrentFloor() const { return data.currentFloor; }
    void SetCurrentFloor(int floor) { data.currentFloor = floor; }
    /// The platform's local position when it was last recorded.
    Vec3 CurrentPosition() const { return data.currentPosition; }
    void SetCurrentPosition(Vec3 position) { data.currentPosition = position; }
    bool IsLiftMoving() const { return isLiftMoving; }
    void SetIsLiftMoving(bool value) { isLiftMoving = value; }

    bool IsCanMoveToFloor(int floor) const;
    /// Does nothing for a floor that cannot be reached.
    void TryMoveToFloor(int floor);

private:
    void AfterStart() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void OnRecording() override { SetCurrentPosition(liftTransform->LocalPosition()); }
    void OnApplied() override;

    void StepIfResting(const PuzzleSwitch& pulled, int floors);
    void UpdateCarry();
    void Move();

    std::vector<FloorSetting> floorSettings;
    Ref<PuzzleSwitch> moveUpSwitch, moveDownSwitch;
    Ref<GameObject> liftTransform;
    Ref<DetectPlayerZone> detectPlayerZone;
    float moveSpeed = 5;
    Ref<AudioSource> audioSource;
    const AudioClip* switchSound = nullptr;

    Vec3 targetPosition;
    bool isLiftMoving = false;
    /// A loaded position, which the next physics step takes up again.
    std::optional<Vec3> fixedPosition;
    Ref<MoveWithObject> carry;
};

}  // namespace Veldra
