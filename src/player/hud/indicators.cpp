/*
 * Keeps four bars in step with the player's health, mana, food and water. For each of them
 * `Follow` makes one refresh function, subscribes it to the vital's change event and runs it once
 * for the first values. The refresh sets the bar first, and the icon's colour and blinking are
 * then worked out from what the bar holds.
 */
#include "player/hud/indicators.h"

#include "framework/views/view_activator.h"
#include "platform/core/number_format.h"
#include "platform/tween/tween.h"
#include "platform/ui/ui_tweens.h"
#include "player/vitals/vitals.h"

namespace Veldra::Views {
namespace {

// A share of the maximum, itself included: out of 100, a value of 10 blinks and 20 does not.
constexpr float LowShare = 0.15f;
// The time for one direction, so a full blink there and back takes twice as long.
constexpr float BlinkSeconds = 0.5f;

}  // namespace

VELDRA_TYPE(IndicatorSlider);
VELDRA_TYPE(PlayerIndicatorsView);
VELDRA_TYPE(PlayerIndicatorsViewController);

void IndicatorSlider::Describe(Schema<IndicatorSlider>& schema) {
    schema.Link(VELDRA_MEMBER(IndicatorSlider, slider)).Required();
    schema.Field(VELDRA_MEMBER(IndicatorSlider, icon)).Required();
    schema.Link(VELDRA_MEMBER(IndicatorSlider, countText)).Required();
    schema.Field(VELDRA_MEMBER(IndicatorSlider, normalColor));
    schema.Field(VELDRA_MEMBER(IndicatorSlider, emptyColor));
}

void IndicatorSlider::SetSliderValue(float value, bool updateIconColor) {
    slider->SetValue(value);
    if (updateIconColor) UpdateIconColor();
}

// Reads the share back from the slider, so the slider has to be set before. An empty bar starts
// from the empty colour and a low one from the normal colour, and each blinks towards the other.
void IndicatorSlider::UpdateIconColor() {
    const bool isEmpty = slider->Value() == 0;
    // The blink has no end of its own. Left running, it would paint over the colour set next and
    // go on after the vital has recovered.
    Tweens::Kill(icon);
    icon->SetColor(isEmpty ? emptyColor : normalColor);
    // Copied before the blink starts, so the number keeps a steady colour while the icon changes.
    countText->SetColor(icon->GetColor());
    if (slider->Value() > LowShare) return;
    Tweens::Tint(*icon, isEmpty ? normalColor : emptyColor, BlinkSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(Tween::Forever, LoopType::Yoyo);
}

void PlayerIndicatorsView::Describe(Schema<PlayerIndicatorsView>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerIndicatorsView, healthSlider)).Required();
    schema.Field(VELDRA_MEMBER(PlayerIndicatorsView, manaSlider)).Required();
    schema.Field(VELDRA_MEMBER(PlayerIndicatorsView, foodSlider)).Required();
    schema.Field(VELDRA_MEMBER(PlayerIndicatorsView, waterSlider)).Required();
}

void PlayerIndicatorsViewController::Show() {
    const Models::ModelsHolder& models = GameModels();
    Follow(models.playerHealthModel->OnChanged, models.playerHealthModel, View().healthSlider);
    Follow(models.playerManaModel->OnChanged, models.playerManaModel, View().manaSlider);
    Follow(models.playerFoodModel->OnChanged, models.playerFoodModel, View().foodSlider);
    Follow(models.playerWaterModel->OnChanged, models.playerWaterModel, View().waterSlider);
}

void PlayerIndicatorsViewController::Follow(Event<>& changed, Ref<Models::VitalModel> vital,
                                            Ref<IndicatorSlider> indicator) {
    // Captures by value, because the listener is called long after this method's parameters are
    // gone.
    const auto show = [vital, indicator] {
        indicator->SetSliderValue(vital->Value() / vital->Maximum(), true);
        // The fraction is cut off, not rounded: 37.9 of 50 fills 0.758 of the bar and gives 37 as
        // the number. A value of 0.6 therefore reads 0 although the bar is not yet empty.
        indicator->countText->SetText(FormatNumber(TruncateToInt(vital->Value())));
    };
    Listen(changed, this, show);
    show();
}

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ShowPlayerIndicatorsController : public ViewActivator<Views::ViewConfigID::PlayerIndicators> {};

VELDRA_TYPE(ShowPlayerIndicatorsController);

}  // namespace Veldra::Controllers
