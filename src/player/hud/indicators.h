/*
 * Declares a reusable bar with an icon and a number, the view that groups four of them, and the
 * controller that ties each to its vital.
 */
#pragma once

#include "framework/views/view_controller_base.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Models {
class VitalModel;
}

namespace Veldra::Views {

/// The bar of one vital. Its icon blinks while the bar is low.
class IndicatorSlider : public Component {
public:
    static void Describe(Schema<IndicatorSlider>& schema);

    void SetSliderValue(float value, bool updateIconColor);

    // Is given shares of a maximum, from 0 for empty to 1 for full.
    Ref<Bar> slider;
    Ref<Image> icon;
    Ref<Label> countText;

private:
    void UpdateIconColor();

    // Both colours take part in the blink, whichever of them it starts from.
    Color normalColor, emptyColor;
};

class PlayerIndicatorsView : public ViewBase {
public:
    static void Describe(Schema<PlayerIndicatorsView>& schema);

    Ref<IndicatorSlider> healthSlider, manaSlider, foodSlider, waterSlider;
};

class PlayerIndicatorsViewController : public ViewControllerBase<PlayerIndicatorsView> {
protected:
    void Show() override;

private:
    // The event has to be the one raised by the same vital, or the bar would miss that vital's
    // changes.
    void Follow(Event<>& changed, Ref<Models::VitalModel> vital, Ref<IndicatorSlider> indicator);
};

}  // namespace Veldra::Views
