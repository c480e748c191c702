/*
 * Sells a repair for coins through a popup. Invoking the action stores the item and its price and
 * shows the popup; the coins button leads to Pay, which checks the item again and starts the
 * purchase, and the purchase answers to Repair, which restores the item. The item, the price and
 * the popup live in the action between these callbacks, so they belong to its latest invocation.
 */
#include <cmath>

#include "framework/models/models_holder.h"
#include "framework/purchases/purchases_model.h"
#include "items/actions/localized_item_action.h"
#include "monetization/store/buy_popup.h"
#include "monetization/store/store_window.h"
#include "platform/core/number_format.h"
#include "platform/inventory/item_collection.h"

namespace Veldra {
namespace {

/// Makes a worn item as good as new for coins, a limited number of times.
class RepairItemAction : public LocalizedItemAction {
public:
    static constexpr float RepairableDurability = 0.5f;

    RepairItemAction() : LocalizedItemAction("Key_Repair") {}

private:
    // An item that lacks either durability attribute doesn't qualify. With a maximum of 80, a
    // durability of 40 gives 0.5 and qualifies, while 41 does not.
    static bool IsRepairable(const Item& item) {
        const auto* durability = item.Attribute<float>("Durability");
        const auto* full = item.Attribute<float>("DurabilityMax");
        return durability && full && item.AttributeOr("RepairsCount", 0) > 0 &&
               *durability / *full <= RepairableDurability;
    }

    // Lost durability times the price of one point, rounded up: 50 lost points at 0.25 each make
    // 12.5, which costs 13 coins.
    static int PriceOf(const Item& item) {
        const float wear = item.AttributeOr("DurabilityMax", 0.0f) - item.AttributeOr("Durability", 0.0f);
        return TruncateToInt(std::ceil(item.AttributeOr("RepairPrice", 0.0f) * wear));
    }

    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override { return IsRepairable(*info.item); }

    void InvokeActionInternal(const ItemInfo& info, ItemUser*) override {
        item = info.item;
        price = PriceOf(*item);
        buyPopup.Show(Views::ViewConfigID::BuyPopup);
        auto* popup = buyPopup.As<Views::BuyPopupView>();
        if (!popup) return;

        popup->CoinsPriceText().SetText(FormatNumber(price));
        popup->DescriptionText().SetText(Localized("Key_Repair_Item"));
        popup->AdsButton().Owner().SetActive(false);
        popup->CoinsButton().Owner().SetActive(true);
        popup->CoinsButton().AddListener(this, &RepairItemAction::Pay);
        popup->OnClose.Add(this, [this] { buyPopup.Hide(); });
    }

    void Pay() {
        // The item may have been moved or changed while the popup was open. If it lies in no
        // collection or no longer qualifies, the popup closes and nothing is charged.
        if (!item->Collection() || !IsRepairable(*item)) return buyPopup.Hide();
        Models::PurchasesModel& purchases = *GameModels().purchasesModel;
        if (!purchases.IsCanMakePurchaseForCoins(PurchaseId::RepairCoins, price))
            return Views::OpenStore(Views::StoreTabs::Coins);
        purchases.MakePurchaseForCoins(PurchaseId::RepairCoins, price, {this, &RepairItemAction::Repair});
    }

    void Repair(bool paid, const PurchaseReward*) {
        if (!paid) return;
        item->SetAttribute("Durability", item->AttributeOr("DurabilityMax", 0.0f));
        item->SetAttribute("RepairsCount", item->AttributeOr("RepairsCount", 0) - 1);
        // Raised after both attributes are set, so that listeners see the finished repair. An item
        // outside a collection has nobody to tell.
        if (ItemCollection* collection = item->Collection()) collection->OnUpdate.Raise();
        buyPopup.Hide();
    }

    ItemPtr item;
    int price = 0;
    Views::ShownView buyPopup;
};

}  // namespace

VELDRA_TYPE(RepairItemAction);

}  // namespace Veldra
