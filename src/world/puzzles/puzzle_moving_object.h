#pragma once

#include "platform/scene/call_list.h"

namespace Veldra {

class AudioClip;
class AudioSource;

/// Shows a state by moving and turning an object between an off pose and an on pose.
class PuzzleMovingObject : public Component {
public:
    static void Describe(Schema<PuzzleMovingObject>& schema);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    /// Takes the pose at once, with no sound and no event.
    void SeIsOnWithoutAnimation(bool isOnValue);

private:
    Vec3 PosePosition() const { return isOn ? onPosition : offPosition; }
    Quat PoseRotation() const { return FromEuler(isOn ? onRotation : offRotation); }
    void StartMove();
    void PlaySound();
    void MoveStopped();

    bool isOn = false;
    Ref<GameObject> movingObject;
    float animationDuration = 0.5f;
    bool playMovingAnimation = false;
    Vec3 onPosition, offPosition;
    bool playRotationAnimation = false;
    Vec3 onRotation, offRotation;
    bool loopSound = false;
    Ref<AudioSource> audioSource;
    const AudioClip* switchSound = nullptr;
    CallList onMoveStarted, onMoveStopped;
};

}  // namespace Veldra
