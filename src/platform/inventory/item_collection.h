#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/inventory/item.h"

namespace Veldra {

enum class ItemCollectionPurpose { None, Main, Secondary, Equipped, Loadout, Hide, Drop };

/// A named list of item stacks in an inventory. Similar items share one stack, however many there are.
/// Events are raised once an operation is complete, so a listener never sees an item in two places or in none.
class ItemCollection : public Object {
public:
    static void Describe(Schema<ItemCollection>& schema);

    const std::string& Name() const { return name; }
    ItemCollectionPurpose Purpose() const { return purpose; }
    Inventory& GetInventory() const { return *inventory; }

    /// In order of arrival. Copy the list before changing the collection while walking it.
    const std::vector<ItemStack>& Stacks() const { return stacks; }
    bool IsEmpty() const { return stacks.empty(); }

    int GetItemAmount(const ItemDefinition& definition) const;
    /// Counts similar items too.
    int GetItemAmount(const Item& item) const;
    bool HasItem(const ItemDefinition& definition, int amount = 1) const { return GetItemAmount(definition) >= amount; }
    bool HasItem(const Item& item, int amount = 1) const { return GetItemAmount(item) >= amount; }
    /// An item listed twice is needed twice.
    bool HasItems(std::span<const ItemDefinitionAmount> amounts) const;
    /// The first stack of it, or an empty entry.
    ItemInfo GetItemInfo(const ItemDefinition& definition) const;
    ItemInfo GetItemInfo(const Item& item) const;

    /// How many of `amount` would fit.
    int CanAddItem(const ItemDefinition& definition, int amount) const;
    int CanAddItem(const Item& item, int amount) const;

    /// Grants new items: what does not fit drops as a pickup at the owner's feet. Answers what went in.
    ItemInfo AddItem(const ItemDefinition& definition, int amount = 1);
    ItemInfo AddItem(const ItemInfo& info);
    void AddItems(std::span<const ItemDefinitionAmount> amounts);
    /// Answers what went in; the rest is still the caller's.
    ItemInfo AddWhatFits(const ItemInfo& info);

    /// These answer what was really there to remove.
    int RemoveItem(const ItemDefinition& definition, int amount = 1);
    ItemInfo RemoveItem(const ItemInfo& info);
    /// Removes all of them, or nothing.
    bool RemoveItems(std::span<const ItemDefinitionAmount> amounts);
    void RemoveAll();

    /// Moves as much as is still here and fits there; the rest stays. Answers what arrived.
    ItemInfo GiveItem(const ItemInfo& info, ItemCollection& target);
    void GiveAllItems(ItemCollection& target);

    /// What was added, naming the collection it came from if any, and the stack that received it.
    Event<const ItemInfo&, const ItemStack&> OnItemAdded;
    Event<const ItemInfo&> OnItemRemoved;
    /// Once for each operation that changed the stacks, loading included.
    Event<> OnUpdate;

protected:
    /// Where `item` would go, given the wish for a slot: an index for a slot collection, `NoSlot` otherwise.
    virtual int ChooseSlot(const Item& item, int wishedSlot) const;
    /// How many more of `item` that place takes, whatever the inventory's restrictions say.
    virtual int RoomAt(const Item& item, int slot) const;

    const ItemStack* FindStack(const Item& item) const;
    const ItemStack* FindStackAt(int slot) const;

private:
    friend class Inventory;
    friend class ItemTransaction;

    int Fitting(const Item& item, int amount, int slot) const;
    /// These change the stacks without a test and without an event.
    ItemStack Put(ItemPtr item, int amount, int slot);
    ItemInfo Take(const Item& item, int amount);
    void ReplaceStacks(std::vector<ItemStack> replacement);

    std::string name = "Default";
    ItemCollectionPurpose purpose = ItemCollectionPurpose::Main;
    std::vector<ItemDefinitionAmount> startItems;

    Inventory* inventory = nullptr;
    std::vector<ItemStack> stacks;
};

struct ItemSlot {
    static void Describe(Schema<ItemSlot>& schema);

    /// What it takes; anything when none.
    const ItemCategory* category = nullptr;
    int sizeLimit = 1;
};

/// A collection with fixed places, each for one stack of a certain category: a hand, a head, a pair of feet.
class ItemSlotCollection : public ItemCollection {
public:
    static void Describe(Schema<ItemSlotCollection>& schema);

    int SlotCount() const { return static_cast<int>(slots.size()); }
    /// An empty entry for an empty slot, or one that does not exist.
    ItemInfo GetItemInfoAtSlot(int slot) const;
    bool SlotAccepts(int slot, const Item& item) const;
    /// The first free slot that accepts the item, else the first taken one that does, else `ItemStack::NoSlot`.
    int GetTargetSlotIndex(const Item& item) const;

    /// Moves an item here from the collection it lies in, to which the slot's old item goes. All or nothing.
    bool SwapIn(const ItemInfo& info, int slot = ItemStack::NoSlot);

private:
    int ChooseSlot(const Item& item, int wishedSlot) const override;
    int RoomAt(const Item& item, int slot) const override;

    std::vector<ItemSlot> slots;
};

}  // namespace Veldra
