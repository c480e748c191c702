/*
 * Finds who may act on an item and which actions its category offers. OfferedActions filters and
 * prepares the list, and Invoke then asks CanInvoke again before it acts.
 */
#include "platform/inventory/item_action.h"

#include <utility>

#include "platform/inventory/inventory.h"

namespace Veldra {

VELDRA_TYPE(ItemUser);

ItemUser* ItemUser::Of(const ItemInfo& info) {
    const Inventory* inventory = info.GetInventory();
    return inventory ? inventory->GetComponent<ItemUser>() : nullptr;
}

void ItemAction::Describe(Schema<ItemAction>& schema) { schema.Field(VELDRA_MEMBER(ItemAction, category)); }

bool ItemAction::Invoke(const ItemInfo& info, ItemUser* user) {
    if (!CanInvoke(info, user)) return false;
    InvokeActionInternal(info, user);
    return true;
}

std::vector<ItemAction*> OfferedActions(const ItemActionList& actions, const Item& item) {
    std::vector<ItemAction*> offered;
    for (const auto& action : actions) {
        if (!action->IsOfferedFor(item)) continue;
        // The flag is set as it is read, so Initialize runs once per action however often the list
        // is asked for. Actions not yet offered stay uninitialized.
        if (!std::exchange(action->initialized, true)) action->Initialize(true);
        offered.push_back(action.get());
    }
    return offered;
}

}  // namespace Veldra
