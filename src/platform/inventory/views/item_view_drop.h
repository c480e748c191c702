#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inventory/item.h"

namespace Veldra {

class ItemViewSlotsContainer;

/// The two ends of a drag that has ended on a container.
struct ItemViewDropHandler {
    struct End {
        ItemViewSlotsContainer& container;
        /// `ItemStack::NoSlot` between the slots.
        int index;
        ItemInfo info;
    };

    End source, destination;
};

/// What a drop does. It is the first action of the destination's set whose conditions hold.
class ItemViewDropAction : public Object {
public:
    static void Describe(Schema<ItemViewDropAction>& schema);

    bool AppliesTo(const ItemViewDropHandler& drop) const;
    virtual void Drop(const ItemViewDropHandler& drop) const = 0;

private:
    /// The roles of the container dragged from and of the one dropped on; empty for any.
    std::string from, to;
    /// Only when the item under the finger could take the dragged one's place.
    bool onlyIfExchangeable = false;
};

class ItemViewDropActionSet : public Asset {
public:
    static void Describe(Schema<ItemViewDropActionSet>& schema);

    void Drop(const ItemViewDropHandler& drop) const;

private:
    std::vector<std::unique_ptr<ItemViewDropAction>> actions;
};

}  // namespace Veldra
