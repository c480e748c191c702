#include "items/actions/localized_item_action.h"
#include "monetization/store/purchase_result_popup.h"
#include "platform/inventory/item_collection.h"

namespace Veldra {
namespace {

/// Uses a box up for a roll of its loot, and shows what was in it.
class OpenItemActions : public LocalizedItemAction {
public:
    OpenItemActions() : LocalizedItemAction("Key_Open") {}

private:
    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override { return MainCollectionHolding(info) != nullptr; }

    void InvokeActionInternal(const ItemInfo& info, ItemUser*) override {
        ItemCollection& collection = *MainCollectionHolding(info);
        collection.RemoveItem(info.WithAmount(1));
        const PurchaseReward reward{.items = GrantLoot(*info.item, collection)};
        if (!reward.items.empty()) Views::ShowPurchaseResult(&reward);
    }
};

}  // namespace

VELDRA_TYPE(OpenItemActions);

}  // namespace Veldra
