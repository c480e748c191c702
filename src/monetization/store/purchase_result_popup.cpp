/*
 * Shows a purchase's reward as cells in a sliding popup. ShowPurchaseResult puts the reward into
 * the popup's data and opens it; the controller then fills the cells, starts the slide and plays a
 * sound.
 */
#include "monetization/store/purchase_result_popup.h"

#include "framework/general_sounds_model.h"
#include "framework/views/view_controller_base.h"
#include "monetization/store/reward_cells.h"
#include "monetization/store/sliding_popup.h"

namespace Veldra::Views {

class PurchaseResultPopupView : public SlidingPopupView {
public:
    static void Describe(Schema<PurchaseResultPopupView>& schema) {
        schema.Base<SlidingPopupView>();
        schema.Field(VELDRA_MEMBER(PurchaseResultPopupView, cells)).Required();
        schema.Field(VELDRA_MEMBER(PurchaseResultPopupView, coinIcon)).Required();
    }

    void SetReward(const PurchaseReward& reward) {
        FillCells(cells, RewardCells(reward.items, coinIcon, reward.coins));
    }

private:
    std::vector<Ref<StoreProductCellView>> cells;
    const Sprite* coinIcon = nullptr;
};

class PurchaseResultPopupViewController
    : public ViewControllerBase<PurchaseResultPopupView, PurchaseResultPopupDataViewController> {
protected:
    void Show() override {
        // Missing data and data without a reward both become an empty reward, which yields no
        // cells.
        View().SetReward(HasData() ? Data().purchaseReward.value_or(PurchaseReward{}) : PurchaseReward{});
        View().PlayShowAnimation();
        // Closing waits for the slide: Close runs when the hide animation completes, and calling
        // it at once would cut the animation off.
        Listen(View().OnClose, this, [this] { View().PlayHideAnimation({this, [this] { Close(); }}); });
        GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::pickup);
    }
};

VELDRA_TYPE(PurchaseResultPopupView);
VELDRA_TYPE(PurchaseResultPopupViewController);

void ShowPurchaseResult(const PurchaseReward* reward) {
    PurchaseResultPopupDataViewController data;
    // Copied because the pointer a purchase callback receives ends with that call. Null leaves the
    // data without a reward.
    if (reward) data.purchaseReward = *reward;
    GameViews().Show(ViewConfigID::PurchaseResultPopup, std::move(data));
}

}  // namespace Veldra::Views
