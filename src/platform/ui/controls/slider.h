#pragma once

#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"

namespace Veldra {

/// A value between two limits, shown by a filled image and a handle. Alone it is a bar that touches pass through.
class Bar : public UiComponent {
public:
    static void Describe(Schema<Bar>& schema);

    float Value() const { return value; }
    /// Clamps, and rounds if the bar takes whole numbers only.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetMinValue(float limit);
    void SetMaxValue(float limit);
    void SetWholeNumbers(bool whole);
    float NormalizedValue() const { return maxValue > minValue ? InverseLerp(minValue, maxValue, value) : 1; }

    Event<float> OnValueChanged;

protected:
    void OnEnable() override { SetValueWithoutNotify(value); }

    /// It travels from the left to the right edge of its parent.
    Ref<RectTransform> handle;

private:
    float value = 0;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Ref<Image> fill;
};

/// A bar whose value a finger sets.
class Slider : public Bar, public IPressHandler, public IDragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

private:
    bool interactable = true;
};

}  // namespace Veldra
