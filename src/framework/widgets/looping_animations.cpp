/*
 * Runs endless tweens of colour, size, position and transparency on interface objects. Enabling
 * writes the first value and then starts a tween towards the second, so a showing does not depend
 * on where the last one stopped. Three of the animations take duration, ease and loop type from a
 * shared base through Looped; the other three set up their own loops. Tweens are ended by the
 * object they move, except for the pulsing sequence, which is kept in a field and ended through
 * it.
 */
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
    schema.Field(VELDRA_MEMBER(LoopingAnimation, duration));
    schema.Field(VELDRA_MEMBER(LoopingAnimation, ease));
    schema.Field(VELDRA_MEMBER(LoopingAnimation, loopType));
}

void ColorAnimation::Describe(Schema<ColorAnimation>& schema) {
    schema.Base<LoopingAnimation>();
    schema.Field(VELDRA_MEMBER(ColorAnimation, text));
    schema.Field(VELDRA_MEMBER(ColorAnimation, image));
    schema.Field(VELDRA_MEMBER(ColorAnimation, color1));
    schema.Field(VELDRA_MEMBER(ColorAnimation, color2));
    schema.Field(VELDRA_MEMBER(ColorAnimation, timeUnscaledUpdate));
}

void ColorAnimation::OnEnable() {
    // Label and image are independent: either may be left out, and with both set they get a tween
    // each.
    if (text) Animate(*text);
    if (image) Animate(*image);
}

void ColorAnimation::OnDisable() {
    // The colour stays where the tween left it; the next enable writes color1 over it.
    if (text) Tweens::Kill(text);
    if (image) Tweens::Kill(image);
}

void ColorAnimation::Animate(Graphic& graphic) const {
    // The tween is given just its end colour, so the start has to be on the graphic beforehand.
    // Otherwise a second enable would swing between color2 and whatever colour was left from the
    // first.
    graphic.SetColor(color1);
    Looped(Tweens::Tint(graphic, color2, duration)).SetUnscaled(timeUnscaledUpdate);
}

void ScaleAnimation::Describe(Schema<ScaleAnimation>& schema) {
    schema.Base<LoopingAnimation>();
    schema.Field(VELDRA_MEMBER(ScaleAnimation, scale1));
    schema.Field(VELDRA_MEMBER(ScaleAnimation, scale2));
    schema.Field(VELDRA_MEMBER(ScaleAnimation, delay));
    schema.Field(VELDRA_MEMBER(ScaleAnimation, timeUnscaledUpdate));
}

void ScaleAnimation::OnEnable() {
    Owner().SetLocalScale(scale1);
    // The owner already has scale1 during the delay, so it waits at its first size and does not
    // jump when the motion begins.
    Looped(Tweens::Scale(Owner(), scale2, duration)).SetDelay(delay).SetUnscaled(timeUnscaledUpdate);
}

// The target must be the same owner that the tween was made for, or the tween would run on.
void ScaleAnimation::OnDisable() { Tweens::Kill(&Owner()); }

void UIPositionAnimation::Describe(Schema<UIPositionAnimation>& schema) {
    schema.Base<LoopingAnimation>();
    schema.Link(VELDRA_MEMBER(UIPositionAnimation, rectTransform));
    schema.Field(VELDRA_MEMBER(UIPositionAnimation, position1));
    schema.Field(VELDRA_MEMBER(UIPositionAnimation, position2));
}

void UIPositionAnimation::OnEnable() {
    // Without a transform the animation does nothing, and OnDisable makes the same check.
    if (!rectTransform) return;
    rectTransform->SetAnchoredPosition(position1);
    // No SetUnscaled here, unlike in the colour and scale animations, so there is no setting for
    // this one to run through a pause.
    Looped(Tweens::AnchoredMove(*rectTransform, position2, duration));
}

void UIPositionAnimation::OnDisable() {
    if (rectTransform) Tweens::Kill(rectTransform);
}

void ColorPulsingAnimation::Describe(Schema<ColorPulsingAnimation>& schema) {
    schema.Link(VELDRA_MEMBER(ColorPulsingAnimation, text));
    schema.Field(VELDRA_MEMBER(ColorPulsingAnimation, color1));
    schema.Field(VELDRA_MEMBER(ColorPulsingAnimation, color2));
    schema.Field(VELDRA_MEMBER(ColorPulsingAnimation, delay));
    schema.Field(VELDRA_MEMBER(ColorPulsingAnimation, pulseDuration));
    schema.Field(VELDRA_MEMBER(ColorPulsingAnimation, pulsingTimes));
    schema.Field(VELDRA_MEMBER(ColorPulsingAnimation, ease));
    schema.Field(VELDRA_MEMBER(ColorPulsingAnimation, loopType));
}

void ColorPulsingAnimation::OnEnable() {
    // Shows the resting colour at once, before the sequence has had its first update.
    text->SetColor(color1);
    // A round is a reset to color1, a rest and the flashes. The zero-length tint is needed because
    // the flashes may leave another colour behind: three yoyo legs go to color2, back, and to
    // color2 again. By the default values a round lasts 5 + 3 × 0.25 = 5.75 s.
    sequence = Tweens::Sequence(this)
                   .Append(Tweens::Tint(*text, color1, 0))
                   .AppendInterval(delay)
                   .Append(Tweens::Tint(*text, color2, pulseDuration).SetEase(ease).SetLoops(pulsingTimes, loopType))
                   .SetLoops(Tween::Forever)
                   .SetUnscaled();
}

void ColorPulsingAnimation::OnDisable() {
    // The sequence is ended before the colour is put back, so that no later step tints the text
    // again. A flash cut short thus leaves no trace.
    sequence.Kill();
    if (text) text->SetColor(color1);
}

void FadeLoopAnimation::Describe(Schema<FadeLoopAnimation>& schema) {
    schema.Link(VELDRA_MEMBER(FadeLoopAnimation, rectTransform));
    schema.Field(VELDRA_MEMBER(FadeLoopAnimation, startAlpha));
    schema.Field(VELDRA_MEMBER(FadeLoopAnimation, endAlpha));
    schema.Field(VELDRA_MEMBER(FadeLoopAnimation, animationTime));
    schema.Field(VELDRA_MEMBER(FadeLoopAnimation, animationTimeDelay));
    schema.Field(VELDRA_MEMBER(FadeLoopAnimation, animationEase));
}

void FadeLoopAnimation::OnEnable() {
    // This class has no OnDisable, so a tween from an earlier enable is ended here, before the new
    // one; two of them would both write the alpha.
    Tweens::Kill(rectTransform);
    rectTransform->SetAlpha(startAlpha);
    // Restart jumps back to startAlpha for the next round, so the image fades in one direction and
    // never back.
    Tweens::Fade(*rectTransform, endAlpha, animationTime)
        .SetDelay(animationTimeDelay)
        .SetEase(animationEase)
        .SetLoops(Tween::Forever, LoopType::Restart)
        .SetUnscaled();
}

void MoveLoopAnimation::Describe(Schema<MoveLoopAnimation>& schema) {
    schema.Link(VELDRA_MEMBER(MoveLoopAnimation, rectTransform));
    schema.Field(VELDRA_MEMBER(MoveLoopAnimation, startPosition));
    schema.Field(VELDRA_MEMBER(MoveLoopAnimation, animationShift));
    schema.Field(VELDRA_MEMBER(MoveLoopAnimation, animationTime));
    schema.Field(VELDRA_MEMBER(MoveLoopAnimation, animationEase));
}

void MoveLoopAnimation::OnEnable() {
    // As in the fade, the earlier tween is ended here and not on disable.
    Tweens::Kill(rectTransform);
    rectTransform->SetAnchoredPosition(startPosition);
    // The shift is relative to the start: from (10, 20) with a shift of (0, 5) the object moves to
    // (10, 25), and yoyo brings it back.
    Tweens::AnchoredMove(*rectTransform, startPosition + animationShift, animationTime)
        .SetEase(animationEase)
        .SetLoops(Tween::Forever, LoopType::Yoyo)
        .SetUnscaled();
}

}  // namespace Veldra::Views
