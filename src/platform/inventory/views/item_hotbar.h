#pragma once

#include "platform/inventory/item_action.h"
#include "platform/inventory/views/item_view_slots_container.h"

namespace Veldra {

class QuickSlots;

/// Shows the quick slots on its inventory's object. A tap invokes the first of its actions that the item offers.
class ItemHotbar : public ItemViewSlotsContainer {
public:
    static void Describe(Schema<ItemHotbar>& schema);

    /// It takes its own inventory's items, if it has an action for them.
    bool CanAddItem(const ItemInfo& info, int index) override;
    void Unassign(int index) override;

protected:
    /// Where an item that a slot points to lies now, and how many of it; an empty entry clears the slot.
    virtual ItemInfo Refreshed(const ItemInfo& entry) const;

private:
    std::vector<ItemInfo> Entries(Inventory& shown) override;
    void Accept(const ItemInfo& info, int index) override;
    void SlotTapped(ItemViewSlot& slot) override;
    QuickSlots* Assignments() const;

    ItemActionList actions;
};

}  // namespace Veldra
