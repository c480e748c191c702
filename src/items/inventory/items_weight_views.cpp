/*
 * Shows the load of itemsWeightModel in two places, the inventory panel and the HUD button, and
 * sells more capacity from the panel. Both draw through FillWithLoad and redraw when the weight or
 * the capacity changes. A purchase runs from the button through a question to Buy, whose callback
 * raises the capacity in the model; the model's event then brings the new figures back to the
 * views.
 */
#include "items/inventory/items_weight_views.h"

#include "framework/hub/main_menu_view_model.h"
#include "framework/popups/question_popup.h"
#include "framework/purchases/purchases_model.h"
#include "framework/views/view_activator.h"
#include "items/inventory/items_weight_model.h"
#include "monetization/store/store_window.h"
#include "platform/localization/localization.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {
namespace {

Models::ItemsWeightModel& Load() { return *GameModels().itemsWeightModel; }

void FillWithLoad(Image& image, Color normal, Color overloaded) {
    // The fill is a share of the capacity: 65 of 130 gives 0.5. An overloaded player gives more
    // than 1, for example 120 of 100 gives 1.2.
    image.SetFillAmount(Load().AllItemsWeight() / Load().MaxItemsWeight());
    image.SetColor(Load().IsInventoryOverloaded() ? overloaded : normal);
}

class InventoryButtonViewController : public ViewControllerBase<InventoryButtonView> {
    void Show() override {
        Listen(View().OnClick, this, [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::Inventory); });
        Listen(Load().OnWeightChanged, &View(), &InventoryButtonView::DrawLoad);
        Listen(Load().OnMaxWeightChanged, &View(), &InventoryButtonView::DrawLoad);
        // The events tell only of later changes, so the present load is drawn once by hand.
        View().DrawLoad();
    }
};

}  // namespace

VELDRA_TYPE(InventoryItemsWeightView);
VELDRA_TYPE(InventoryButtonView);
VELDRA_TYPE(InventoryButtonViewController);

void InventoryItemsWeightView::Describe(Schema<InventoryItemsWeightView>& schema) {
    schema.Field(VELDRA_MEMBER(InventoryItemsWeightView, weightText)).Required();
    schema.Field(VELDRA_MEMBER(InventoryItemsWeightView, plusWeightText)).Required();
    schema.Field(VELDRA_MEMBER(InventoryItemsWeightView, priceText)).Required();
    schema.Field(VELDRA_MEMBER(InventoryItemsWeightView, weightFillImage)).Required();
    schema.Field(VELDRA_MEMBER(InventoryItemsWeightView, normalFillColor));
    schema.Field(VELDRA_MEMBER(InventoryItemsWeightView, overloadedFillColor));
    schema.Method(VELDRA_MEMBER(InventoryItemsWeightView, IncreaseWeightButton));
}

void InventoryItemsWeightView::IncreaseWeightButton() {
    // When the purchase cannot be made, the player is sent to the coins tab of the store and no
    // question is asked.
    if (!GameModels().purchasesModel->IsCanMakePurchase(PurchaseId::InventoryWeightCoins))
        return OpenStore(StoreTabs::Coins);
    // The popup is held by this view, so that OnDisable can hide it and no question stays open
    // over a closed panel.
    questionPopupView.Hold(
        AskYesOrNo(Localize(Tables::UI, "Key_Increase_Max_Weight"), {this, &InventoryItemsWeightView::Buy}));
}

void InventoryItemsWeightView::OnEnable() {
    Listen(Load().OnWeightChanged, this, &InventoryItemsWeightView::Draw);
    Listen(Load().OnMaxWeightChanged, this, &InventoryItemsWeightView::Draw);
    Draw();

    // The step and the price are written only here, when the view is enabled; Draw leaves them
    // alone. A purchase that is not found leaves the price blank.
    const Purchase* purchase = GameModels().purchasesModel->GetPurchase(PurchaseId::InventoryWeightCoins);
    plusWeightText->SetText(FormatText("+{0}", Load().IncreaseWeightStep()));
    priceText->SetText(purchase ? FormatNumber(purchase->coinsPrice) : "");
}

void InventoryItemsWeightView::Draw() {
    FillWithLoad(*weightFillImage, normalFillColor, overloadedFillColor);
    // The weight loses its fraction, but the overload test does not. A load of 100.4 with a
    // capacity of 100 reads "100 / 100" and is still drawn in the overloaded color.
    weightText->SetText(FormatText("{0} / {1}", TruncateToInt(Load().AllItemsWeight()), Load().MaxItemsWeight()));
    // Takes the color that FillWithLoad has just chosen, so the bar must be filled first.
    weightText->SetColor(weightFillImage->GetColor());
}

void InventoryItemsWeightView::Buy() {
    // The callback captures nothing and is bound to the model instead of this view, so granting
    // the capacity does not need the panel. A purchase that fails changes nothing.
    const auto grant = [](bool succeeded, const PurchaseReward*) {
        if (succeeded) Load().IncreaseWeight();
    };
    GameModels().purchasesModel->MakePurchase(PurchaseId::InventoryWeightCoins, {&Load(), grant});
}

void InventoryButtonView::Describe(Schema<InventoryButtonView>& schema) {
    schema.Base<ClickViewBase>();
    schema.Field(VELDRA_MEMBER(InventoryButtonView, fillImage)).Required();
    schema.Field(VELDRA_MEMBER(InventoryButtonView, normalFillColor));
    schema.Field(VELDRA_MEMBER(InventoryButtonView, overloadedFillColor));
}

void InventoryButtonView::DrawLoad() { FillWithLoad(*fillImage, normalFillColor, overloadedFillColor); }

}  // namespace Veldra::Views

namespace Veldra::Controllers {
namespace {

class InventoryButtonController : public ViewActivator<Views::ViewConfigID::InventoryButton> {};

}  // namespace

VELDRA_TYPE(InventoryButtonController);

}  // namespace Veldra::Controllers
