#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/inventory/item_collection.h"
#include "platform/scene/component.h"

namespace Veldra {

/// Raised on an inventory's object after any of its collections reported an added item, with the same arguments.
inline constexpr EventName<const ItemInfo&, const ItemStack&> OnInventoryAdd{"Inventory_OnAdd_ItemInfo_ItemStack"};

/// Limits how many stacks some collections of an inventory hold between them.
struct GroupItemRestriction {
    static void Describe(Schema<GroupItemRestriction>& schema);

    bool Covers(const ItemCollection& collection) const;

    /// All of them when empty.
    std::vector<std::string> collections;
    int fullSizeLimit = 0;
};

/// An inventory as a saved game holds it.
struct InventoryRecord {
    struct Stack : ItemRecord {
        static void Describe(Schema<Stack>& schema);

        int slot = ItemStack::NoSlot;
    };

    static void Describe(Schema<InventoryRecord>& schema) { schema.Field(VELDRA_MEMBER(InventoryRecord, collections)); }

    std::map<std::string, std::vector<Stack>> collections;
};

/// The items of a player, a chest or a machine, in named collections. Content that names none gets a main one.
/// It works whether or not its object is active.
class Inventory : public Component {
public:
    static void Describe(Schema<Inventory>& schema);

    ItemCollection& MainItemCollection() const;
    /// None when there is no such collection.
    ItemCollection* GetItemCollection(std::string_view name) const;
    /// None too when the collection has no slots.
    ItemSlotCollection* GetSlotCollection(std::string_view name) const;
    const std::vector<std::unique_ptr<ItemCollection>>& Collections() const;

    // Across the collections that hold possessions: all but those for a loadout and the hidden ones.

    int GetItemAmount(const ItemDefinition& definition) const;
    ItemInfo GetItemInfo(const ItemDefinition& definition) const;
    ItemInfo GetItemInfo(const Item& item) const;
    /// Takes from the main collection first, and answers how many it took.
    int RemoveItem(const ItemDefinition& definition, int amount);

    /// Whether the main collection would take all of it.
    bool CanAddItem(const ItemInfo& info) const;
    /// How many stacks the restrictions still allow the collection; `Unlimited` without any.
    int FreeStacks(const ItemCollection& collection) const;
    static constexpr int Unlimited = std::numeric_limits<int>::max();

    /// Loadouts are the content's, and are neither recorded nor restored.
    InventoryRecord Record() const;
    /// Replaces the items, reporting updates but no additions. Limits do not apply, and an item whose collection or
    /// slot no longer exists goes to the main collection, so that a change of content costs the player nothing.
    void Restore(const InventoryRecord& record);

    /// What views redraw on: once for each operation that changed a collection, an item's own values or a quick slot.
    Event<> OnUpdate;

private:
    void Check(ContentCheck& check) const override;
    void Initialize();
    std::vector<ItemCollection*> Possessions() const;
    void RestoreStack(std::string_view collectionName, const InventoryRecord::Stack& stack);

    std::vector<std::unique_ptr<ItemCollection>> collections;
    std::vector<GroupItemRestriction> restrictions;
    ItemCollection* mainCollection = nullptr;
};

}  // namespace Veldra
