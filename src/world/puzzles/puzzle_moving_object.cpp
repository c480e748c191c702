/*
 * Turns an on/off state into a tweened move, a turn, or both, with sound and scene calls around
 * it. SetIsOn is the animated way in, and SeIsOnWithoutAnimation is the direct one used for
 * restored states. Both store isOn first, because the target pose is worked out from it.
 */
#include "world/puzzles/puzzle_moving_object.h"

#include "platform/audio/audio.h"
#include "platform/tween/tween.h"

namespace Veldra {

VELDRA_TYPE(PuzzleMovingObject);

void PuzzleMovingObject::Describe(Schema<PuzzleMovingObject>& schema) {
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, isOn));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, movingObject)).Required();
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, animationDuration));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, playMovingAnimation));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, onPosition));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, offPosition));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, playRotationAnimation));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, onRotation));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, offRotation));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, loopSound));
    schema.Link(VELDRA_MEMBER(PuzzleMovingObject, audioSource));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, switchSound));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, onMoveStarted));
    schema.Field(VELDRA_MEMBER(PuzzleMovingObject, onMoveStopped));
}

void PuzzleMovingObject::SetIsOn(bool value) {
    // Repeating the current state neither restarts the move nor replays the sound.
    if (std::exchange(isOn, value) == value) return;
    StartMove();
    PlaySound();
}

void PuzzleMovingObject::SeIsOnWithoutAnimation(bool isOnValue) {
    isOn = isOnValue;
    // A tween still running would overwrite the pose set below.
    Tweens::Kill(movingObject);
    if (playMovingAnimation) movingObject->SetLocalPosition(PosePosition());
    if (playRotationAnimation) movingObject->SetLocalRotation(PoseRotation());
}

void PuzzleMovingObject::StartMove() {
    // A reversal in mid-move starts from where the object is and again takes the full
    // animationDuration, so a shorter way is covered more slowly.
    Tweens::Kill(movingObject);
    const auto run = [this](const Tween& move) {
        move.SetEase(Ease::Linear).OnComplete(this, &PuzzleMovingObject::MoveStopped);
    };
    if (playMovingAnimation) run(Tweens::LocalMove(*movingObject, PosePosition(), animationDuration));
    if (playRotationAnimation) run(Tweens::LocalRotate(*movingObject, PoseRotation(), animationDuration));
    onMoveStarted.Raise();
}

void PuzzleMovingObject::PlaySound() {
    // Sound is optional: without a source or a clip the object still moves.
    if (!audioSource || !switchSound) return;
    audioSource->SetClip(switchSound);
    audioSource->SetLoop(loopSound);
    audioSource->Play();
}

void PuzzleMovingObject::MoveStopped() {
    // Ends a looping clip, which would otherwise play on after the object has come to rest.
    if (audioSource) audioSource->Stop();
    onMoveStopped.Raise();
}

}  // namespace Veldra
