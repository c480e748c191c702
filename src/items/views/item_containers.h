#pragma once

#include "platform/inventory/views/inventory_grid.h"
#include "platform/inventory/views/item_hotbar.h"

namespace Veldra::Views {

/// A slot in a scrolling list: a quick stroke scrolls, and only a finger that has rested lifts the item. The mouse
/// has its wheel to scroll with, so it lifts the item at once.
class ItemViewSlotDelayedDrag : public ItemViewSlot {
public:
    static void Describe(Schema<ItemViewSlotDelayedDrag>& schema);

    void OnPointerDown(const PointerEvent& event) override;

private:
    bool LiftsItem() const override { return pressedByMouse || Time::Unscaled() - pointerDownTime >= dragDelay; }

    float dragDelay = 0.08f;
    double pointerDownTime = 0;
    bool pressedByMouse = false;
};

/// A hotbar that counts an item in the collection where it last saw it, for as long as any is left there.
class MyItemHotbar : public ItemHotbar {
private:
    ItemInfo Refreshed(const ItemInfo& entry) const override;
};

/// A grid that can be closed to items, for containers that only give.
class BlockAddItemsInventoryGrid : public InventoryGrid {
public:
    bool BlockDropToContainer() const { return blockDropToContainer; }
    void SetBlockDropToContainer(bool block) { blockDropToContainer = block; }

    bool CanAddItem(const ItemInfo& info, int index) override;

private:
    bool blockDropToContainer = false;
};

}  // namespace Veldra::Views
