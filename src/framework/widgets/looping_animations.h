/*
 * Declares six looping animations as components whose settings are filled in through Describe.
 * Those built on LoopingAnimation share its timing fields and pass their tweens through Looped,
 * while the rest derive from Component directly and keep timing fields of their own, so a change
 * to the base does not reach them.
 */
#pragma once

#include "platform/tween/tween.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

// Animations that start from their first value whenever their object is enabled, and repeat without end.
namespace Veldra::Views {

/// The settings that the back-and-forth animations share.
class LoopingAnimation : public Component {
public:
    static void Describe(Schema<LoopingAnimation>& schema);

protected:
    // Returns the tween so that a caller can chain its own settings, such as a delay, after the
    // shared ones. The loop count is fixed at forever; ease and loop type come from the fields.
    Tween Looped(const Tween& tween) const { return tween.SetEase(ease).SetLoops(Tween::Forever, loopType); }

    // Seconds for one leg: with yoyo, going there and back takes twice this, 1 s by default.
    float duration = 0.5f;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Yoyo;
};

class ColorAnimation : public LoopingAnimation {
public:
    static void Describe(Schema<ColorAnimation>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Animate(Graphic& graphic) const;

    Ref<Label> text;
    Ref<Image> image;
    Color color1, color2;
    // When true, the tween keeps running while game time is stopped.
    bool timeUnscaledUpdate = true;
};

class ScaleAnimation : public LoopingAnimation {
public:
    static void Describe(Schema<ScaleAnimation>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The two are equal by default, so nothing visibly moves until one of them is set.
    Vec3 scale1{1}, scale2{1};
    // Passed on to the tween alone; scale1 is applied without waiting for it.
    float delay = 0;
    bool timeUnscaledUpdate = true;
};

class UIPositionAnimation : public LoopingAnimation {
public:
    static void Describe(Schema<UIPositionAnimation>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<RectTransform> rectTransform;
    Vec2 position1, position2;
};

/// Rests, then flashes a text a few times. It runs while the game is paused.
class ColorPulsingAnimation : public Component {
public:
    static void Describe(Schema<ColorPulsingAnimation>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> text;
    Color color1, color2;
    // The rest before the flashes, repeated in every round because it is part of the looped
    // sequence.
    float delay = 5;
    float pulseDuration = 0.25f;
    // Counts legs, not full flashes: under yoyo, going to color2 and coming back uses up two.
    int pulsingTimes = 3;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Yoyo;
    // Kept so that OnDisable can end the whole sequence, rests included, and not just a tint on
    // the text.
    Tween sequence;
};

class FadeLoopAnimation : public Component {
public:
    static void Describe(Schema<FadeLoopAnimation>& schema);

protected:
    void OnEnable() override;

private:
    // An image despite its name, since the alpha is what gets animated.
    Ref<Image> rectTransform;
    float startAlpha = 0;
    float endAlpha = 1;
    float animationTime = 0.5f;
    float animationTimeDelay = 0.5f;
    Ease animationEase = DefaultEase;
};

class MoveLoopAnimation : public Component {
public:
    static void Describe(Schema<MoveLoopAnimation>& schema);

protected:
    void OnEnable() override;

private:
    Ref<RectTransform> rectTransform;
    // The second is an offset added to the first, not an end position.
    Vec2 startPosition, animationShift;
    float animationTime = 0.5f;
    Ease animationEase = DefaultEase;
};

}  // namespace Veldra::Views
