/*
 * Captions the video button when the popup is enabled and drops the popup's listeners when it is
 * disabled.
 */
#include "monetization/store/buy_popup.h"

#include "monetization/store/rewarded_ad_label.h"

namespace Veldra::Views {

VELDRA_TYPE(BuyPopupView);

void BuyPopupView::Describe(Schema<BuyPopupView>& schema) {
    schema.Base<ClosableViewBase>();
    schema.Field(VELDRA_MEMBER(BuyPopupView, descriptionText)).Required();
    schema.Field(VELDRA_MEMBER(BuyPopupView, coinsPriceText)).Required();
    schema.Field(VELDRA_MEMBER(BuyPopupView, adsButton)).Required();
    schema.Field(VELDRA_MEMBER(BuyPopupView, coinsButton)).Required();
}

void BuyPopupView::OnEnable() { adsButton->SetText(RewardedAdLabel::Get()); }

void BuyPopupView::OnDisable() {
    // Whoever shows the popup next binds listeners of their own; any left here would run the
    // previous offer again.
    OnClose.Clear();
    adsButton->RemoveAllListeners();
    coinsButton->RemoveAllListeners();
}

}  // namespace Veldra::Views
