#include "monetization/store/buy_popup.h"

#include "monetization/store/rewarded_ad_label.h"

namespace Veldra::Views {

VELDRA_TYPE(BuyPopupView);

void BuyPopupView::Describe(Schema<BuyPopupView>& schema) {
    schema.Base<ClosableViewBase>();
    schema.Field("descriptionText", &BuyPopupView::descriptionText).Required();
    schema.Field("coinsPriceText", &BuyPopupView::coinsPriceText).Required();
    schema.Field("adsButton", &BuyPopupView::adsButton).Required();
    schema.Field("coinsButton", &BuyPopupView::coinsButton).Required();
}

void BuyPopupView::OnEnable() { adsButton->SetText(RewardedAdLabel::Get()); }

void BuyPopupView::OnDisable() {
    OnClose.Clear();
    adsButton->RemoveAllListeners();
    coinsButton->RemoveAllListeners();
}

}  // namespace Veldra::Views
