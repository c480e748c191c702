/*
 * Opens the offer popup when OfferPopupViewModel asks for it, and sells the products it holds.
 * ActivateOfferPopupController answers the model's OnShow by showing the view; the view's own
 * controller then fills the cards from Products() and keeps the game paused until it hides. The
 * products must therefore be in the model before OnShow is raised. An answered purchase, the close
 * button and the way to the full store all end in Close().
 */
#include "framework/controllers/controller_base.h"
#include "framework/models/game_pause_model.h"
#include "framework/views/view_controller_base.h"
#include "monetization/offers/offer_popup_model.h"
#include "monetization/store/product_card.h"
#include "monetization/store/purchase_result_popup.h"
#include "monetization/store/store_window.h"

namespace Veldra::Models {

VELDRA_MODEL(OfferPopupViewModel, offerPopupViewModel);

}  // namespace Veldra::Models

namespace Veldra::Views {

class OfferPopupView : public ClosableViewBase {
public:
    static void Describe(Schema<OfferPopupView>& schema) {
        schema.Base<ClosableViewBase>();
        schema.Field(VELDRA_MEMBER(OfferPopupView, productViews)).Required();
        schema.Field(VELDRA_MEMBER(OfferPopupView, moreOffersButton)).Required();
    }

    std::vector<Ref<StoreProductView>> productViews;
    Ref<ButtonView> moreOffersButton;
};

class OfferPopupViewController : public ViewControllerBase<OfferPopupView> {
protected:
    void Show() override {
        Listen(View().moreOffersButton->Clicks(), this, &OfferPopupViewController::ShowMoreOffers);
        Listen(View().OnClose, this, &OfferPopupViewController::Close);
        FillCards(View().productViews, GameModels().offerPopupViewModel->Products(),
                  {this, &OfferPopupViewController::Buy});
        // Hide() releases the pause under this same source, so the two must stay paired.
        GameModels().gamePauseModel->Pause(Models::GamePauseSource::OfferPopup);
    }

    void Hide() override { GameModels().gamePauseModel->Unpause(Models::GamePauseSource::OfferPopup); }

private:
    void Buy(const StoreProduct& product) {
        // Runs once the purchase is answered. A failure closes the popup as well, but shows no
        // result.
        const auto answered = [this](bool success, const PurchaseReward* reward) {
            if (success) ShowPurchaseResult(reward);
            Close();
        };
        GameModels().storeModel->BuyProduct(product.Id(), {this, answered});
    }

    void ShowMoreOffers() {
        OpenStore(StoreTabs::Best);
        Close();
    }
};

VELDRA_TYPE(OfferPopupView);
VELDRA_TYPE(OfferPopupViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateOfferPopupController : public ControllerBase {
protected:
    void OnEnable() override {
        Listen(GameModels().offerPopupViewModel->OnShow, this, [this] {
            // While the popup is up, a further OnShow does not open a second one.
            if (!view) view.Show(Views::ViewConfigID::OfferPopup);
        });
        Listen(GameModels().offerPopupViewModel->OnHide, this, [this] { view.Hide(); });
    }

    // The popup does not outlive the controller that opened it.
    void OnDisable() override { view.Hide(); }

private:
    Views::ShownView view;
};

VELDRA_TYPE(ActivateOfferPopupController);

}  // namespace Veldra::Controllers
