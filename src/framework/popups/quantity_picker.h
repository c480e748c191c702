#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/text_field.h"

namespace Veldra::Views {

struct QuantityPickerData : IDataViewController {
    explicit QuantityPickerData(int maxAmount) : maxAmount(maxAmount) {}

    int maxAmount;
};

/// A caller listens to `OnPreOkButton` and reads `Amount()` there; the popup closes right after.
class QuantityPickerPopupView : public ViewBase {
public:
    static void Describe(Schema<QuantityPickerPopupView>& schema);

    Veldra::Slider& Slider() const { return *slider; }
    TextField& AmountInputField() const { return *amountInputField; }
    int Amount() const { return TruncateToInt(slider->Value()); }
    void CancelButton() { OnCancelButton.Raise(); }
    void OkButton();

    Event<> OnCancelButton;
    Event<> OnPreOkButton;
    Event<> OnOkButton;

private:
    Ref<Veldra::Slider> slider;
    Ref<TextField> amountInputField;
};

/// Keeps the slider and the number field in step.
class QuantityPickerPopupViewController : public ViewControllerBase<QuantityPickerPopupView, QuantityPickerData> {
protected:
    void Show() override;

private:
    void Cancel() { Close(); }
    void ShowSliderValue();
    void TakeTypedAmount(const std::string& text);
};

}  // namespace Veldra::Views
