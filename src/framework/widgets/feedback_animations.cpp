/*
 * Gives two kinds of visual feedback: a target that changes size under a press, and a fill that
 * catches up with a bar after its value changes. The press side replaces its running tween at
 * every call, while the fill side keeps one routine that reads the bar anew each frame. Both drop
 * unfinished motion when they are disabled.
 */
#include "framework/widgets/feedback_animations.h"

#include "platform/tween/tween.h"

namespace Veldra::Views {

VELDRA_TYPE(ButtonPressedScaleAnimation);
VELDRA_TYPE(DifferenceFill);

void ButtonPressedScaleAnimation::Describe(Schema<ButtonPressedScaleAnimation>& schema) {
    schema.Field(VELDRA_MEMBER(ButtonPressedScaleAnimation, targetTransform));
    schema.Field(VELDRA_MEMBER(ButtonPressedScaleAnimation, normalScale));
    schema.Field(VELDRA_MEMBER(ButtonPressedScaleAnimation, pressedScale));
    schema.Field(VELDRA_MEMBER(ButtonPressedScaleAnimation, animationTime));
}

void ButtonPressedScaleAnimation::OnDisable() {
    // The release may not arrive once the object is disabled, so the normal size is put back at
    // once. The tween ends first, or it could write over that size.
    Tweens::Kill(&Target());
    Target().SetLocalScale(Vec3(normalScale));
}

void ButtonPressedScaleAnimation::ScaleTo(float scale) {
    Tweens::Kill(&Target());
    // Unscaled, or a button that opens a pausing window would stay swollen.
    Tweens::Scale(Target(), Vec3(scale), animationTime).SetUnscaled();
}

void DifferenceFill::Describe(Schema<DifferenceFill>& schema) {
    schema.Link(VELDRA_MEMBER(DifferenceFill, slider));
    schema.Field(VELDRA_MEMBER(DifferenceFill, image)).Required();
    schema.Field(VELDRA_MEMBER(DifferenceFill, animationDelay));
    schema.Field(VELDRA_MEMBER(DifferenceFill, animationSpeed));
}

void DifferenceFill::OnEnable() {
    Listen(slider->OnValueChanged, this, &DifferenceFill::StartAdjusting);
    // Starts level with the bar, since a change made while this was disabled started no routine.
    image->SetFillAmount(slider->NormalizedValue());
}

void DifferenceFill::StartAdjusting() {
    // A second change neither restarts the delay nor needs a routine of its own, as the running
    // one already heads for the bar's latest value.
    if (!adjustment.IsRunning()) adjustment = StartRoutine(Adjust());
}

Routine DifferenceFill::Adjust() {
    constexpr float CloseEnough = 0.01f;
    co_await Seconds(animationDelay);
    // Each step covers a share of the remaining gap, so the steps shrink and the end value is set
    // outright once the gap is 0.01 or less. At speed 10 and a frame of 0.02 s the share is a
    // fifth: a fill at 1 over a bar at 0.5 goes to 0.9 first.
    while (std::abs(image->FillAmount() - slider->NormalizedValue()) > CloseEnough) {
        co_await NextFrame();
        image->SetFillAmount(Lerp(image->FillAmount(), slider->NormalizedValue(), animationSpeed * Time::Delta()));
    }
    image->SetFillAmount(slider->NormalizedValue());
}

}  // namespace Veldra::Views
