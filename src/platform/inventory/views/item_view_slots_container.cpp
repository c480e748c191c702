/*
 * Fills a row of slots from the entries that a subclass reads out of an inventory, and passes taps
 * and drops on to the action panel and the drop actions. An inventory update runs Draw, which
 * clones and fills slots, marks the selection and raises OnDraw. Watch holds the one subscription
 * behind this: enabling and SetInventory renew it, disabling clears it.
 */
#include "platform/inventory/views/item_view_slots_container.h"

#include "platform/inventory/inventory.h"
#include "platform/inventory/views/item_action_panel.h"
#include "platform/inventory/views/item_view_drop.h"
#include "platform/ui/row_cloning.h"

namespace Veldra {

void ItemViewSlotsContainer::Describe(Schema<ItemViewSlotsContainer>& schema) {
    schema.Field(VELDRA_MEMBER(ItemViewSlotsContainer, role));
    schema.Field(VELDRA_MEMBER(ItemViewSlotsContainer, actionPanel));
    schema.Field(VELDRA_MEMBER(ItemViewSlotsContainer, dropActions));
    schema.Field(VELDRA_MEMBER(ItemViewSlotsContainer, dragView));
}

Inventory* ItemViewSlotsContainer::GetInventory() const { return inventory; }

void ItemViewSlotsContainer::SetInventory(Inventory* value) {
    inventory = value;
    // While disabled this only stores the inventory; OnEnable subscribes to it later.
    if (IsActiveAndEnabled()) Watch();
}

void ItemViewSlotsContainer::Draw() {
    // Calling Slots() also collects the slots on first use, so the lines below can read the member
    // directly.
    if (!inventory || Slots().empty()) return;
    const std::vector<ItemInfo> entries = Entries(*inventory);
    ShowClonedRows(slots, entries.size());
    for (size_t index = 0; index < slots.size(); ++index) {
        slots[index]->Assign(this, static_cast<int>(index));
        // With 3 entries and 5 slots, slots 3 and 4 get an empty ItemInfo, so nothing stale stays
        // in them.
        slots[index]->SetValue(index < entries.size() ? entries[index] : ItemInfo());
    }
    ShowSelection();
    OnDraw.Raise();
}

const std::vector<Ref<ItemViewSlot>>& ItemViewSlotsContainer::Slots() {
    if (slots.empty()) {
        for (ItemViewSlot* slot : Owner().GetComponentsInChildren<ItemViewSlot>(Inactive::Include))
            slots.emplace_back(slot);
    }
    return slots;
}

ItemViewSlot* ItemViewSlotsContainer::FindSlot(const ItemDefinition& definition) {
    for (ItemViewSlot* slot : Slots()) {
        // Definitions match by address, and a slot with an amount of zero does not count.
        if (slot->Value().Definition() == &definition && slot->Value().amount > 0) return slot;
    }
    return nullptr;
}

void ItemViewSlotsContainer::AddItem(const ItemInfo& info, int index) {
    if (CanAddItem(info, index)) Accept(info, index);
}

void ItemViewSlotsContainer::OnEnable() {
    UiComponent::OnEnable();
    Watch();
    if (!actionPanel) return;
    Listen(actionPanel->OnOpen, this, &ItemViewSlotsContainer::ShowSelection);
    Listen(actionPanel->OnClose, this, &ItemViewSlotsContainer::ShowSelection);
}

void ItemViewSlotsContainer::OnDisable() {
    UiComponent::OnDisable();
    inventoryUpdates.Clear();
}

void ItemViewSlotsContainer::SlotTapped(ItemViewSlot& slot) {
    if (actionPanel) actionPanel->OpenFor(slot.Value(), slot.Rectangle());
}

void ItemViewSlotsContainer::Watch() {
    // Clearing first keeps a repeated call from drawing twice for one update.
    inventoryUpdates.Clear();
    if (inventory) inventoryUpdates.Add(inventory->OnUpdate, this, &ItemViewSlotsContainer::Draw);
}

void ItemViewSlotsContainer::ReceiveDrop(const PointerEvent& event, const ItemViewSlot* slot) {
    const ItemViewSlot* source = event.dragged->GetComponent<ItemViewSlot>();
    if (!dropActions || !source || source == slot || !source->Carried() || !source->Container()) return;

    const ItemViewDropHandler::End from{*source->Container(), source->Index(), source->Carried()};
    const ItemViewDropHandler::End to{*this, slot ? slot->Index() : ItemStack::NoSlot,
                                      slot ? slot->Value() : ItemInfo()};
    dropActions->Drop({from, to});
}

void ItemViewSlotsContainer::ShowSelection() {
    const ItemPtr chosen = actionPanel && actionPanel->IsOpen() ? actionPanel->Value().item : nullptr;
    // With the panel closed `chosen` is null; testing it first keeps slots without an item from
    // matching it.
    for (ItemViewSlot* slot : slots) slot->View().Select(chosen && slot->Value().item == chosen);
}

}  // namespace Veldra
