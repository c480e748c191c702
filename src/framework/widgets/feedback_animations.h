#pragma once

#include "platform/ui/controls/slider.h"

namespace Veldra::Views {

/// Swells its target while a finger is on it.
class ButtonPressedScaleAnimation : public Component, public IPressHandler {
public:
    static void Describe(Schema<ButtonPressedScaleAnimation>& schema);

    void OnPointerDown(const PointerEvent&) override { ScaleTo(pressedScale); }
    void OnPointerUp(const PointerEvent&) override { ScaleTo(normalScale); }

protected:
    void OnDisable() override;

private:
    GameObject& Target() const { return targetTransform ? *targetTransform : Owner(); }
    void ScaleTo(float scale);

    /// Its own object when not set.
    Ref<GameObject> targetTransform;
    float normalScale = 1;
    float pressedScale = 1.1f;
    float animationTime = 0.15f;
};

/// A fill that trails behind a bar, so that the size of a loss can be seen.
class DifferenceFill : public Component {
public:
    static void Describe(Schema<DifferenceFill>& schema);

protected:
    void OnEnable() override;
    void OnDisable() override { adjustment.Stop(); }

private:
    void StartAdjusting();
    Routine Adjust();

    Ref<Bar> slider;
    Ref<Image> image;
    float animationDelay = 0.2f;
    float animationSpeed = 10;
    RoutineHandle adjustment;
};

}  // namespace Veldra::Views
