/*
 * Adjusts a platform slot, hotbar and grid by one decision each, and leaves the rest to their base
 * classes.
 */
#include "items/views/item_containers.h"

#include "platform/input/input.h"
#include "platform/inventory/item_collection.h"

namespace Veldra::Views {

VELDRA_TYPE(ItemViewSlotDelayedDrag);
VELDRA_TYPE(MyItemHotbar);
VELDRA_TYPE(BlockAddItemsInventoryGrid);

void ItemViewSlotDelayedDrag::Describe(Schema<ItemViewSlotDelayedDrag>& schema) {
    schema.Base<ItemViewSlot>();
    schema.Field(VELDRA_MEMBER(ItemViewSlotDelayedDrag, dragDelay));
}

void ItemViewSlotDelayedDrag::OnPointerDown(const PointerEvent& event) {
    ItemViewSlot::OnPointerDown(event);
    // LiftsItem measures the rest of the finger from this moment, in unscaled time.
    pointerDownTime = Time::Unscaled();
    pressedByMouse = event.finger == Input::MouseFinger;
}

ItemInfo MyItemHotbar::Refreshed(const ItemInfo& entry) const {
    const int amount = entry.collection ? entry.collection->GetItemAmount(*entry.item) : 0;
    // An amount of 0, also given for an entry without a collection, leaves the answer to the base
    // hotbar.
    return amount != 0 ? entry.WithAmount(amount) : ItemHotbar::Refreshed(entry);
}

bool BlockAddItemsInventoryGrid::CanAddItem(const ItemInfo& info, int index) {
    // An info with an amount of 0 still goes to the base check when the grid is closed.
    if (blockDropToContainer && info.amount > 0) return false;
    return InventoryGrid::CanAddItem(info, index);
}

}  // namespace Veldra::Views
