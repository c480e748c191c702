/*
 * Lets the player choose an amount from 1 to a given maximum by slider or by typing. The
 * controller starts both controls at the maximum and passes changes from either one to the other
 * without notification, so that an update does not come back as a new change. Both buttons lead to
 * Cancel, which only closes the popup.
 */
#include "framework/popups/quantity_picker.h"

#include <charconv>

namespace Veldra::Views {

VELDRA_TYPE(QuantityPickerPopupView);
VELDRA_TYPE(QuantityPickerPopupViewController);

void QuantityPickerPopupView::Describe(Schema<QuantityPickerPopupView>& schema) {
    schema.Link(VELDRA_MEMBER(QuantityPickerPopupView, slider)).Required();
    schema.Link(VELDRA_MEMBER(QuantityPickerPopupView, amountInputField)).Required();
    schema.Method(VELDRA_MEMBER(QuantityPickerPopupView, CancelButton));
    schema.Method(VELDRA_MEMBER(QuantityPickerPopupView, OkButton));
}

void QuantityPickerPopupView::OkButton() {
    // Raised first, because OnOkButton closes the popup and the caller has to read the amount
    // while it is still shown.
    OnPreOkButton.Raise();
    OnOkButton.Raise();
}

void QuantityPickerPopupViewController::Show() {
    Listen(View().OnCancelButton, this, &QuantityPickerPopupViewController::Cancel);
    Listen(View().OnOkButton, this, &QuantityPickerPopupViewController::Cancel);
    Listen(View().Slider().OnValueChanged, this, &QuantityPickerPopupViewController::ShowSliderValue);
    Listen(View().AmountInputField().OnValueChanged, this, &QuantityPickerPopupViewController::TakeTypedAmount);
    // The range is set before the value, so that the value assigned next already lies within it.
    View().Slider().SetMaxValue(static_cast<float>(Data().maxAmount));
    View().Slider().SetValue(static_cast<float>(Data().maxAmount));
    View().AmountInputField().SetTextWithoutNotify(std::to_string(Data().maxAmount));
}

void QuantityPickerPopupViewController::ShowSliderValue() {
    View().AmountInputField().SetTextWithoutNotify(std::to_string(RoundToInt(View().Slider().Value())));
}

void QuantityPickerPopupViewController::TakeTypedAmount(const std::string& text) {
    int typed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, typed);
    // Text that is empty, too large for an int or only partly a number, such as "12a", is ignored,
    // and the slider keeps its last value.
    if (error != std::errc() || stop != end) return;
    // With a maximum of 20, a typed 0 becomes 1 and 35 becomes 20.
    const int amount = Clamp(typed, 1, Data().maxAmount);
    View().AmountInputField().SetTextWithoutNotify(std::to_string(amount));
    View().Slider().SetValueWithoutNotify(static_cast<float>(amount));
}

}  // namespace Veldra::Views
