#pragma once

#include <string>
#include <vector>

#include "platform/inventory/views/item_view_slot.h"

namespace Veldra {

class ItemActionPanel;
class ItemViewDropActionSet;

/// Slots that show items of one inventory. While it is enabled it redraws when that inventory changes, and only then.
class ItemViewSlotsContainer : public UiComponent, public IDropHandler {
public:
    static void Describe(Schema<ItemViewSlotsContainer>& schema);

    Inventory* GetInventory() const;
    /// Shows it from the next `Draw` on.
    void SetInventory(Inventory* value);
    void Draw();

    /// In order. A grid keeps the slots it does not need, inactive and empty, at the end.
    const std::vector<Ref<ItemViewSlot>>& Slots();
    /// The first slot that shows some of that item, or none.
    ItemViewSlot* FindSlot(const ItemDefinition& definition);

    /// `index` is a slot's, or `ItemStack::NoSlot` for the container as a whole.
    virtual bool CanAddItem(const ItemInfo& info, int index) = 0;
    /// Does nothing unless it can add the item.
    void AddItem(const ItemInfo& info, int index);
    /// Only a container that merely points to items can let go of one.
    virtual void Unassign(int /*index*/) {}

    /// What drop actions know this container by.
    const std::string& Role() const { return role; }
    /// What follows the finger; without one, nothing can be dragged from here.
    const Template<ItemView>& DragView() const { return dragView; }

    void OnDrop(const PointerEvent& event) override { ReceiveDrop(event, nullptr); }

    Event<> OnDraw;
    Event<ItemViewSlot&> OnSlotPressed;
    /// The finger lifted, slid off, or began to drag.
    Event<ItemViewSlot&> OnSlotReleased;

protected:
    friend class ItemViewSlot;

    void OnEnable() override;
    void OnDisable() override;

    /// The entry of each slot to show; slots are cloned from the first until there are enough.
    virtual std::vector<ItemInfo> Entries(Inventory& shown) = 0;
    virtual void Accept(const ItemInfo& info, int index) = 0;
    /// Opens the action panel on the slot's item.
    virtual void SlotTapped(ItemViewSlot& slot);

private:
    void Watch();
    void ReceiveDrop(const PointerEvent& event, const ItemViewSlot* slot);
    void ShowSelection();

    std::string role;
    Ref<ItemActionPanel> actionPanel;
    const ItemViewDropActionSet* dropActions = nullptr;
    Template<ItemView> dragView;

    std::vector<Ref<ItemViewSlot>> slots;
    Ref<Inventory> inventory;
    Subscriptions inventoryUpdates;
};

}  // namespace Veldra
