/*
 * Keeps a list of item entries as long as slotCount, and raises the inventory's update when one is
 * assigned.
 */
#include "platform/inventory/quick_slots.h"

#include "platform/inventory/inventory.h"

namespace Veldra {

VELDRA_TYPE(QuickSlots);

void QuickSlots::Describe(Schema<QuickSlots>& schema) { schema.Field(VELDRA_MEMBER(QuickSlots, slotCount)); }

std::vector<ItemInfo>& QuickSlots::Entries() {
    entries.resize(std::max(slotCount, 0));
    return entries;
}

void QuickSlots::Assign(int index, const ItemInfo& info) {
    if (index < 0 || index >= slotCount) return;
    for (ItemInfo& entry : Entries()) {
        // With A in slot 1 and B in slot 3, assigning A to 3 puts B in 1 before 3 is overwritten.
        if (entry && info && entry.item->IsSimilar(*info.item)) entry = entries[index];
    }
    entries[index] = info;
    if (Inventory* inventory = GetComponent<Inventory>()) inventory->OnUpdate.Raise();
}

}  // namespace Veldra
