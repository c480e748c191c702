#include "framework/widgets/looping_animations.h"

#include "platform/ui/ui_tweens.h"

namespace Veldra::Views {

VELDRA_TYPE(ColorAnimation);
VELDRA_TYPE(ScaleAnimation);
VELDRA_TYPE(UIPositionAnimation);
VELDRA_TYPE(ColorPulsingAnimation);
VELDRA_TYPE(FadeLoopAnimation);
VELDRA_TYPE(MoveLoopAnimation);

void LoopingAnimation::Describe(Schema<LoopingAnimation>& schema) {
    schema.Field("duration", &LoopingAnimation::duration);
    schema.Field("ease", &LoopingAnimation::ease);
    schema.Field("loopType", &LoopingAnimation::loopType);
}

void ColorAnimation::Describe(Schema<ColorAnimation>& schema) {
    schema.Base<LoopingAnimation>();
    schema.Field("text", &ColorAnimation::text);
    schema.Field("image", &ColorAnimation::image);
    schema.Field("color1", &ColorAnimation::color1);
    schema.Field("color2", &ColorAnimation::color2);
    schema.Field("timeUnscaledUpdate", &ColorAnimation::timeUnscaledUpdate);
}

void ColorAnimation::OnEnable() {
    if (text) Animate(*text);
    if (image) Animate(*image);
}

void ColorAnimation::OnDisable() {
    if (text) Tweens::Kill(text);
    if (image) Tweens::Kill(image);
}

void ColorAnimation::Animate(Graphic& graphic) const {
    graphic.SetColor(color1);
    Looped(Tweens::Tint(graphic, color2, duration)).SetUnscaled(timeUnscaledUpdate);
}

void ScaleAnimation::Describe(Schema<ScaleAnimation>& schema) {
    schema.Base<LoopingAnimation>();
    schema.Field("scale1", &ScaleAnimation::scale1);
    schema.Field("scale2", &ScaleAnimation::scale2);
    schema.Field("delay", &ScaleAnimation::delay);
    schema.Field("timeUnscaledUpdate", &ScaleAnimation::timeUnscaledUpdate);
}

void ScaleAnimation::OnEnable() {
    Owner().SetLocalScale(scale1);
    Looped(Tweens::Scale(Owner(), scale2, duration)).SetDelay(delay).SetUnscaled(timeUnscaledUpdate);
}

void ScaleAnimation::OnDisable() { Tweens::Kill(&Owner()); }

void UIPositionAnimation::Describe(Schema<UIPositionAnimation>& schema) {
    schema.Base<LoopingAnimation>();
    schema.Link("rectTransform", &UIPositionAnimation::rectTransform);
    schema.Field("position1", &UIPositionAnimation::position1);
    schema.Field("position2", &UIPositionAnimation::position2);
}

void UIPositionAnimation::OnEnable() {
    if (!rectTransform) return;
    rectTransform->SetAnchoredPosition(position1);
    Looped(Tweens::AnchoredMove(*rectTransform, position2, duration));
}

void UIPositionAnimation::OnDisable() {
    if (rectTransform) Tweens::Kill(rectTransform);
}

void ColorPulsingAnimation::Describe(Schema<ColorPulsingAnimation>& schema) {
    schema.Link("text", &ColorPulsingAnimation::text);
    schema.Field("color1", &ColorPulsingAnimation::color1);
    schema.Field("color2", &ColorPulsingAnimation::color2);
    schema.Field("delay", &ColorPulsingAnimation::delay);
    schema.Field("pulseDuration", &ColorPulsingAnimation::pulseDuration);
    schema.Field("pulsingTimes", &ColorPulsingAnimation::pulsingTimes);
    schema.Field("ease", &ColorPulsingAnimation::ease);
    schema.Field("loopType", &ColorPulsingAnimation::loopType);
}

void ColorPulsingAnimation::OnEnable() {
    text->SetColor(color1);
    sequence = Tweens::Sequence(this)
                   .Append(Tweens::Tint(*text, color1, 0))
                   .AppendInterval(delay)
                   .Append(Tweens::Tint(*text, color2, pulseDuration).SetEase(ease).SetLoops(pulsingTimes, loopType))
                   .SetLoops(Tween::Forever)
                   .SetUnscaled();
}

void ColorPulsingAnimation::OnDisable() {
    sequence.Kill();
    if (text) text->SetColor(color1);
}

void FadeLoopAnimation::Describe(Schema<FadeLoopAnimation>& schema) {
    schema.Link("rectTransform", &FadeLoopAnimation::rectTransform);
    schema.Field("startAlpha", &FadeLoopAnimation::startAlpha);
    schema.Field("endAlpha", &FadeLoopAnimation::endAlpha);
    schema.Field("animationTime", &FadeLoopAnimation::animationTime);
    schema.Field("animationTimeDelay", &FadeLoopAnimation::animationTimeDelay);
    schema.Field("animationEase", &FadeLoopAnimation::animationEase);
}

void FadeLoopAnimation::OnEnable() {
    Tweens::Kill(rectTransform);
    rectTransform->SetAlpha(startAlpha);
    Tweens::Fade(*rectTransform, endAlpha, animationTime)
        .SetDelay(animationTimeDelay)
        .SetEase(animationEase)
        .SetLoops(Tween::Forever, LoopType::Restart)
        .SetUnscaled();
}

void MoveLoopAnimation::Describe(Schema<MoveLoopAnimation>& schema) {
    schema.Link("rectTransform", &MoveLoopAnimation::rectTransform);
    schema.Field("startPosition", &MoveLoopAnimation::startPosition);
    schema.Field("animationShift", &MoveLoopAnimation::animationShift);
    schema.Field("animationTime", &MoveLoopAnimation::animationTime);
    schema.Field("animationEase", &MoveLoopAnimation::animationEase);
}

void MoveLoopAnimation::OnEnable() {
    Tweens::Kill(rectTransform);
    rectTransform->SetAnchoredPosition(startPosition);
    Tweens::AnchoredMove(*rectTransform, startPosition + animationShift, animationTime)
        .SetEase(animationEase)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
}

}  // namespace Veldra::Views
