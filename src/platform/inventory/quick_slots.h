#pragma once

#include <vector>

#include "platform/inventory/item.h"
#include "platform/scene/component.h"

namespace Veldra {

/// Which items of the inventory on its object the hotbar points to. The items stay in their collections. It lives with
/// the inventory and not with the hotbar's view, which comes and goes.
class QuickSlots : public Component {
public:
    static void Describe(Schema<QuickSlots>& schema);

    /// One for each slot, empty or as the hotbar last saw it.
    std::vector<ItemInfo>& Entries();
    /// An item that another slot has trades places with this slot's. An index beyond the slots is ignored.
    void Assign(int index, const ItemInfo& info);

private:
    int slotCount = 6;
    std::vector<ItemInfo> entries;
};

}  // namespace Veldra
