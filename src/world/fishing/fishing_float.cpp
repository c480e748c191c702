/*
 * Moves the float through the phases of an attempt and draws the line to it. Each phase method
 * sets the state first, which kills the running tween, and then sets `place` or starts a new tween
 * on it. Tweens write `place`, and LateUpdate copies it to the scene object and the line's far
 * end. Callers choose the phases, except that a reel-in ends by itself in the default state.
 */
#include "world/fishing/fishing_float.h"

#include <array>

#include "platform/render/line_renderer.h"

namespace Veldra {
namespace {

constexpr float SurfacingSeconds = 0.25f;

}  // namespace

VELDRA_TYPE(FishingFloat);

void FishingFloat::Describe(Schema<FishingFloat>& schema) {
    schema.Field(VELDRA_MEMBER(FishingFloat, floatTransform)).Required();
    schema.Field(VELDRA_MEMBER(FishingFloat, defaultPoint)).Required();
    schema.Field(VELDRA_MEMBER(FishingFloat, rodTopPoint)).Required();
    schema.Field(VELDRA_MEMBER(FishingFloat, itemObjectContainer)).Required();
    schema.Link(VELDRA_MEMBER(FishingFloat, fishingLineRenderer)).Required();
    schema.Field(VELDRA_MEMBER(FishingFloat, floatFlyTime));
    schema.Field(VELDRA_MEMBER(FishingFloat, bitingShiftY));
    schema.Field(VELDRA_MEMBER(FishingFloat, bitingMoveTime));
    schema.Field(VELDRA_MEMBER(FishingFloat, pullingShiftY));
    schema.Field(VELDRA_MEMBER(FishingFloat, pullingMoveSpeed));
    schema.Field(VELDRA_MEMBER(FishingFloat, pullingRadius));
}

void FishingFloat::SetState(FloatState value) {
    // Kills by owner, so a move started before this call would stop too; phase methods call
    // SetState before MoveTo.
    Tweens::Kill(this);
    state = value;
    StateChanged.Raise();
}

Tween FishingFloat::MoveTo(Vec3 target, float seconds) {
    return Tweens::To(
               this, [this] { return place; }, [this](Vec3 point) { place = point; }, target, seconds)
        .SetEase(Ease::Linear);
}

void FishingFloat::SetDefaultState() {
    SetState(FloatState::Default);
    place = defaultPoint->Position();
    HideItemObject();
}

void FishingFloat::ThrowFloat(Vec3 target, const Listener<>& landed) {
    SetState(FloatState::Throw);
    MoveTo(target, floatFlyTime).OnComplete(landed);
}

void FishingFloat::StartFishing(Vec3 point) {
    SetState(FloatState::WaitBiting);
    place = fishingPoint = point;
}

void FishingFloat::StartBiting() {
    SetState(FloatState::Biting);
    // The endless yoyo swings between its start and its target, so it has to start at rest. With
    // the defaults the float sinks 0.1 in 0.2 seconds and rises in the next 0.2.
    place = fishingPoint;
    MoveTo(fishingPoint + Axis::Up * bitingShiftY, bitingMoveTime)
        .SetEase(Ease::OutSine)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void FishingFloat::StopBiting() {
    SetState(FloatState::WaitBiting);
    MoveTo(fishingPoint, SurfacingSeconds);
}

void FishingFloat::StartPulling() {
    SetState(FloatState::Pulling);
    Sway();
}

void FishingFloat::Sway() {
    const Vec3 offset{Random().Range(-pullingRadius, pullingRadius), pullingShiftY,
                      Random().Range(-pullingRadius, pullingRadius)};
    const Vec3 target = fishingPoint + offset;
    // Time is distance over speed, which keeps the pace equal on long and short legs. From
    // `fishingPoint` the farthest default target is 0.75 away and takes 3 seconds at 0.25. Each
    // finished leg starts the next until SetState kills the tween.
    MoveTo(target, Distance(place, target) / pullingMoveSpeed).OnComplete(this, &FishingFloat::Sway);
}

void FishingFloat::ReturnFloatBack() {
    SetState(FloatState::ReturnBack);
    // The rod moves meanwhile, so the way back ends wherever it is by then.
    const auto reelIn = [this, from = place](float share) { place = Lerp(from, defaultPoint->Position(), share); };
    Tweens::Progress(this, floatFlyTime, reelIn).SetEase(Ease::Linear).OnComplete(this, &FishingFloat::SetDefaultState);
}

void FishingFloat::ShowItemObject(GameObject& object) {
    HideItemObject();
    itemObject = &object;
    object.SetParent(itemObjectContainer);
    object.SetLocal({}, {}, object.LocalScale());
}

void FishingFloat::HideItemObject() { Destroy(std::exchange(itemObject, nullptr)); }

void FishingFloat::LateUpdate() {
    // No tween runs in this state, so the float is carried along with the rod here.
    if (state == FloatState::Default) place = defaultPoint->Position();
    floatTransform->SetPositionAndRotation(place, Quat());
    fishingLineRenderer->SetPositions(std::array{rodTopPoint->Position(), place});
}

}  // namespace Veldra
