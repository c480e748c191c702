/*
 * Keeps a value within its limits and shows it by a fill and a handle. The setters end in
 * SetValueWithoutNotify, which rounds, clamps, stores and draws; SetValue adds the event when the
 * stored value differs. Slider turns the position of a touch into such a value.
 */
#include "platform/ui/controls/slider.h"

#include "platform/ui/canvas.h"

namespace Veldra {

VELDRA_TYPE(Bar);
VELDRA_TYPE(Slider);

void Bar::Describe(Schema<Bar>& schema) {
    schema.Field(VELDRA_MEMBER(Bar, value));
    schema.Field(VELDRA_MEMBER(Bar, minValue));
    schema.Field(VELDRA_MEMBER(Bar, maxValue));
    schema.Field(VELDRA_MEMBER(Bar, wholeNumbers));
    schema.Field(VELDRA_MEMBER(Bar, fill));
    schema.Field(VELDRA_MEMBER(Bar, handle));
}

void Bar::SetValue(float newValue) {
    const float before = value;
    SetValueWithoutNotify(newValue);
    if (value != before) OnValueChanged.Raise(value);
}

void Bar::SetValueWithoutNotify(float newValue) {
    // NaN differs from itself, so storing it would raise the event at each SetValue.
    if (std::isnan(newValue)) newValue = minValue;
    // Rounding comes first, so that the limits hold even when they are fractions: with a maximum
    // of 2.5, 2.7 becomes 3 and then 2.5.
    value = Clamp(wholeNumbers ? std::nearbyint(newValue) : newValue, minValue, maxValue);
    if (fill) fill->SetFillAmount(NormalizedValue());
    const Vec2 handlePoint(NormalizedValue(), 0.5f);
    if (handle) handle->SetAnchors(handlePoint, handlePoint);
}

void Bar::SetMinValue(float limit) {
    minValue = limit;
    SetValue(value);
}

void Bar::SetMaxValue(float limit) {
    maxValue = limit;
    SetValue(value);
}

void Bar::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

void Slider::Describe(Schema<Slider>& schema) {
    schema.Base<Bar>();
    schema.Field(VELDRA_MEMBER(Slider, interactable));
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!interactable || CanvasGroup::Locks(Owner())) return;
    const RectTransform& track = handle ? *handle->ParentRect() : Rectangle();
    const Rect span = track.LocalRect();
    // On a track from -100 to 100, a touch at 50 is 0.75 of the way, so limits of 0 and 10 give
    // 7.5.
    SetValue(Lerp(MinValue(), MaxValue(), InverseLerp(span.min.x, span.max.x, track.ScreenToLocal(event.position).x)));
}

}  // namespace Veldra
