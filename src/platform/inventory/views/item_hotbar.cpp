/*
 * Shows and edits the quick slots of the bound inventory. The slots hold references to items that
 * stay in their collections, so each redraw first looks up where those items are now. Without a
 * QuickSlots component there are no entries, and items are refused.
 */
#include "platform/inventory/views/item_hotbar.h"

#include "platform/inventory/inventory.h"
#include "platform/inventory/quick_slots.h"

namespace Veldra {

VELDRA_TYPE(ItemHotbar);

void ItemHotbar::Describe(Schema<ItemHotbar>& schema) {
    schema.Base<ItemViewSlotsContainer>();
    schema.Field(VELDRA_MEMBER(ItemHotbar, actions));
}

bool ItemHotbar::CanAddItem(const ItemInfo& info, int index) {
    // An assignment needs a definite slot, so a drop between the slots is refused.
    if (!Assignments() || !info || index == ItemStack::NoSlot) return false;
    return info.GetInventory() == GetInventory() && !OfferedActions(actions, *info.item).empty();
}

void ItemHotbar::Unassign(int index) {
    if (QuickSlots* assignments = Assignments()) assignments->Assign(index, {});
}

ItemInfo ItemHotbar::Refreshed(const ItemInfo& entry) const { return GetInventory()->GetItemInfo(*entry.item); }

std::vector<ItemInfo> ItemHotbar::Entries(Inventory&) {
    QuickSlots* assignments = Assignments();
    if (!assignments) return {};
    for (ItemInfo& entry : assignments->Entries()) {
        // Written back through the reference, so the quick slots themselves are updated and not
        // just the list drawn. A slot whose item is gone from the inventory becomes empty and
        // stays so if the item returns.
        if (entry) entry = Refreshed(entry);
    }
    return assignments->Entries();
}

void ItemHotbar::Accept(const ItemInfo& info, int index) { Assignments()->Assign(index, info); }

void ItemHotbar::SlotTapped(ItemViewSlot& slot) {
    // A copy: the action may take the item out of the slot while it works.
    const ItemInfo info = slot.Value();  // NOLINT(performance-unnecessary-copy-initialization)
    if (!info) return;
    const std::vector<ItemAction*> offered = OfferedActions(actions, *info.item);
    // The order of the configured actions decides which one a tap runs; if the item offers none,
    // the tap does nothing.
    if (!offered.empty()) offered.front()->Invoke(info, ItemUser::Of(info));
}

QuickSlots* ItemHotbar::Assignments() const {
    return GetInventory() ? GetInventory()->GetComponent<QuickSlots>() : nullptr;
}

}  // namespace Veldra
