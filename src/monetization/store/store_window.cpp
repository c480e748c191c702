/*
 * Runs the store window: tab buttons choose a category, and its products fill the cards. Show
 * wires the events and opens the first tab, and later changes to the save data refill the same
 * list. A press on a card goes out through StoreModel, and a successful answer opens the result
 * popup. The pause taken in Show lasts until Hide gives it back.
 */
#include "monetization/store/store_window.h"

#include <algorithm>

#include "framework/models/game_pause_model.h"
#include "framework/purchases/coins_model.h"
#include "framework/tutorial_model.h"
#include "framework/views/view_controller_base.h"
#include "monetization/daily_rewards/daily_rewards_model.h"
#include "monetization/daily_rewards/daily_rewards_popup.h"
#include "monetization/store/product_card.h"
#include "monetization/store/purchase_result_popup.h"
#include "platform/ui/controls/scroll_view.h"
#include "player/vitals/vitals.h"

namespace Veldra::Views {

class StoreView : public ClosableViewBase {
public:
    using StoreTabsDictionary = std::map<std::string, Ref<TabsButtonView>, std::less<>>;

    static void Describe(Schema<StoreView>& schema) {
        schema.Base<ClosableViewBase>();
        schema.Field(VELDRA_MEMBER(StoreView, tabButtons)).Required();
        schema.Field(VELDRA_MEMBER(StoreView, productViews)).Required();
        schema.Field(VELDRA_MEMBER(StoreView, subViewsContainer)).Required();
        schema.Field(VELDRA_MEMBER(StoreView, coinsText)).Required();
    }

    // Keys are matched against category ids and against the names in StoreTabs.
    StoreTabsDictionary tabButtons;
    std::vector<Ref<StoreProductView>> productViews;
    Ref<ScrollView> subViewsContainer;
    Ref<Label> coinsText;
};

/// Shows the catalogue one category at a time, with the game paused.
class StoreViewController : public ViewControllerBase<StoreView, StoreDataViewController> {
protected:
    void Show() override {
        Listen(View().OnClose, this, &StoreViewController::Close);
        // Covers more than purchases made here: a daily count that is reset while the window is
        // open also refreshes the cards.
        Listen(GameModels().storeModel->OnSaveDataChanged, this, &StoreViewController::UpdateProductsList);
        Listen(GameModels().coinsModel->OnChanged, this, &StoreViewController::SetupCoinsText);
        // Death closes the window too, and with it ends the pause.
        Listen(GameModels().playerHealthModel->OnDeath, this, &StoreViewController::Close);
        SetupCoinsText();
        SetupTabs();
        // No data, or a tab without a button, leads to Best.
        OpenTab(HasData() && View().tabButtons.contains(Data().tabId) ? Data().tabId : std::string(StoreTabs::Best));
        GameModels().gamePauseModel->Pause(Models::GamePauseSource::StoreWindow);
    }

    void Hide() override {
        // SetupTabs adds a listener at each Show; left in place, they would pile up if the view
        // were shown again.
        for (const auto& [key, button] : View().tabButtons) button->RemoveAllListeners();
        GameModels().gamePauseModel->Unpause(Models::GamePauseSource::StoreWindow);
    }

private:
    static bool HasDailyRewards() {
        const Models::DailyRewardsModel& rewards = *GameModels().dailyRewardsModel;
        // Unlike the HUD badge, this stays true after the last day is used up, until the next
        // reward date. If that is 5 May, the tab is still there on 4 May and gone on the 5th.
        return GameModels().TutorialModel->IsTutorialComplete() &&
               (rewards.HasDaysLeft() || DateTime::Now().Date() < rewards.NextRewardDate());
    }

    void SetupCoinsText() { View().coinsText->SetText(std::to_string(GameModels().coinsModel->Coins())); }

    void SetupTabs() {
        for (const auto& [key, button] : View().tabButtons) {
            // The lambda keeps its own copy of key, so it does not depend on this loop.
            button->AddListener(this, [this, key] { OpenTab(key); });
            if (key == StoreTabs::DailyRewards) button->Owner().SetActive(HasDailyRewards());
        }
        for (const StoreCategory& category : GameModels().storeModel->Categories()) {
            const Ref<TabsButtonView>* button = FindIn(View().tabButtons, category.id);
            // A category without a button is passed over, as this view has nowhere to show its
            // name.
            if (!button) continue;
            (*button)->SetText(category.nameKey.Text());
            (*button)->SetIcon(category.icon);
        }
    }

    void OpenTab(const std::string& key) {
        // Daily rewards have a popup instead of a product list. Returning here leaves the selected
        // category and the marked tab as they were.
        if (key == StoreTabs::DailyRewards) return ShowDailyRewards(/*canBeClosed=*/true);
        // Must be set before UpdateProductsList, which reads it.
        selectedCtegoryId = key;
        for (const auto& [tab, button] : View().tabButtons) button->SetIsSelected(tab == key);
        UpdateProductsList();
        // Only opening a tab scrolls back; a refill after a purchase leaves the list where the
        // player had it.
        View().subViewsContainer->ScrollToStart();
    }

    void UpdateProductsList() {
        const Models::StoreModel& store = *GameModels().storeModel;
        const auto category = std::ranges::find(store.Categories(), selectedCtegoryId, &StoreCategory::id);
        if (category == store.Categories().end()) return;

        // A copy, because the filter below must not touch the catalogue.
        std::vector<const StoreProduct*> products = category->products;
        std::erase_if(products, [&store](const StoreProduct* product) {
            // A used-up Count product is gone for good, so its card goes too: with a limit of 1
            // and one purchase, 1 < 1 fails. The other limits pass with time, so those products
            // keep their cards.
            return product->limitation == ProductLimitation::Count && !store.IsProductAvailable(product->Id());
        });
        FillCards(View().productViews, products, {this, &StoreViewController::OnBuyButtonClick});
    }

    void OnBuyButtonClick(const StoreProduct& product) {
        const auto answered = [](bool success, const PurchaseReward* reward) {
            // A purchase that fails shows nothing here.
            if (success) ShowPurchaseResult(reward);
        };
        GameModels().storeModel->BuyProduct(product.Id(), {this, answered});
    }

    // Remembered because the save event does not say which category to refill.
    std::string selectedCtegoryId{StoreTabs::Best};
};

VELDRA_TYPE(StoreView);
VELDRA_TYPE(StoreViewController);

}  // namespace Veldra::Views
