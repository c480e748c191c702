#pragma once

#include "framework/views/view_base.h"
#include "framework/widgets/button_views.h"

namespace Veldra::Views {

/// Offers one action for coins or for a video. It has no controller: whoever shows it fills the texts, binds the
/// buttons and hides it. Their listeners end when it is hidden.
class BuyPopupView : public ClosableViewBase {
public:
    static void Describe(Schema<BuyPopupView>& schema);

    Label& DescriptionText() const { return *descriptionText; }
    Label& CoinsPriceText() const { return *coinsPriceText; }
    ButtonView& AdsButton() const { return *adsButton; }
    ButtonView& CoinsButton() const { return *coinsButton; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<Label> descriptionText;
    Ref<Label> coinsPriceText;
    Ref<ButtonView> adsButton;
    Ref<ButtonView> coinsButton;
};

}  // namespace Veldra::Views
