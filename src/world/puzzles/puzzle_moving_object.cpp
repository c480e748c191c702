#include "world/puzzles/puzzle_moving_object.h"

#include "platform/audio/audio.h"
#include "platform/tween/tween.h"

namespace Veldra {

VELDRA_TYPE(PuzzleMovingObject);

void PuzzleMovingObject::Describe(Schema<PuzzleMovingObject>& schema) {
    schema.Field("isOn", &PuzzleMovingObject::isOn);
    schema.Field("movingObject", &PuzzleMovingObject::movingObject).Required();
    schema.Field("animationDuration", &PuzzleMovingObject::animationDuration);
    schema.Field("playMovingAnimation", &PuzzleMovingObject::playMovingAnimation);
    schema.Field("onPosition", &PuzzleMovingObject::onPosition);
    schema.Field("offPosition", &PuzzleMovingObject::offPosition);
    schema.Field("playRotationAnimation", &PuzzleMovingObject::playRotationAnimation);
    schema.Field("onRotation", &PuzzleMovingObject::onRotation);
    schema.Field("offRotation", &PuzzleMovingObject::offRotation);
    schema.Field("loopSound", &PuzzleMovingObject::loopSound);
    schema.Link("audioSource", &PuzzleMovingObject::audioSource);
    schema.Field("switchSound", &PuzzleMovingObject::switchSound);
    schema.Field("onMoveStarted", &PuzzleMovingObject::onMoveStarted);
    schema.Field("onMoveStopped", &PuzzleMovingObject::onMoveStopped);
}

void PuzzleMovingObject::SetIsOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    StartMove();
    PlaySound();
}

void PuzzleMovingObject::SeIsOnWithoutAnimation(bool isOnValue) {
    isOn = isOnValue;
    Tweens::Kill(movingObject);
    if (playMovingAnimation) movingObject->SetLocalPosition(PosePosition());
    if (playRotationAnimation) movingObject->SetLocalRotation(PoseRotation());
}

void PuzzleMovingObject::StartMove() {
    Tweens::Kill(movingObject);
    const auto run = [this](const Tween& move) {
        move.SetEase(Ease::Linear).OnComplete(this, &PuzzleMovingObject::MoveStopped);
    };
    if (playMovingAnimation) run(Tweens::LocalMove(*movingObject, PosePosition(), animationDuration));
    if (playRotationAnimation) run(Tweens::LocalRotate(*movingObject, PoseRotation(), animationDuration));
    onMoveStarted.Raise();
}

void PuzzleMovingObject::PlaySound() {
    if (!audioSource || !switchSound) return;
    audioSource->SetClip(switchSound);
    audioSource->SetLoop(loopSound);
    audioSource->Play();
}

void PuzzleMovingObject::MoveStopped() {
    if (audioSource) audioSource->Stop();
    onMoveStopped.Raise();
}

}  // namespace Veldra
