#pragma once

#include <memory>

#include "platform/core/event.h"
#include "platform/inventory/item_definition.h"

namespace Veldra {

class Inventory;
class Item;
class ItemCollection;

using ItemPtr = std::shared_ptr<Item>;

/// An item and its amount as a saved game holds them.
struct ItemRecord {
    static void Describe(Schema<ItemRecord>& schema);

    uint32_t itemID = 0;
    uint32_t definitionID = 0;
    int amount = 0;
    /// Only the item's own values.
    AttributeValues attributes;
};

/// One thing of a definition, or the sort of thing that a stack consists of. It lies in at most one stack at a time.
/// An attribute it has no value of its own for is its definition's.
class Item : public AttributeReading<Item> {
public:
    static ItemPtr Create(const ItemDefinition& definition);
    /// None, and a line in the log, when the content no longer has the item.
    static ItemPtr Restore(const ItemRecord& record);

    /// Another item with the same attribute values, lying nowhere.
    ItemPtr Copy() const;
    ItemRecord Record(int amount) const;

    uint32_t ID() const { return id; }
    const ItemDefinition& Definition() const { return definition; }
    const ItemCategory& Category() const { return definition.Category(); }
    const std::string& Name() const { return definition.Name(); }
    bool IsUnique() const { return definition.IsUnique(); }
    /// Whether the two are one item, or would share a stack.
    bool IsSimilar(const Item& other) const;
    /// Where it lies, or none.
    ItemCollection* Collection() const;

    const std::any* FindAttribute(std::string_view name) const;
    /// Gives this item a value of its own, which must be of the attribute's declared type. Its inventory redraws,
    /// but its collection does not report an update: nothing came or went.
    void SetAttribute(std::string_view name, std::any value);

    /// With the attribute's name.
    Event<std::string_view> OnAttributeChanged;

private:
    friend class ItemCollection;

    Item(const ItemDefinition& definition, uint32_t id) : definition(definition), id(id) {}

    const ItemDefinition& definition;
    uint32_t id;
    AttributeValues ownValues;
    Ref<ItemCollection> collection;
};

/// An amount of an item and the collection it lies in or came from. A snapshot: the collection may have changed since.
struct ItemInfo {
    /// A new item that lies nowhere, for showing a recipe's ingredient or a reward.
    static ItemInfo Of(const ItemDefinitionAmount& amount);

    /// Whether there is an item; its amount may still be 0.
    explicit operator bool() const { return item != nullptr; }
    const ItemDefinition* Definition() const { return item ? &item->Definition() : nullptr; }
    Inventory* GetInventory() const;
    ItemInfo WithAmount(int newAmount) const { return {item, newAmount, collection}; }
    bool operator==(const ItemInfo&) const = default;

    ItemPtr item;
    int amount = 0;
    Ref<ItemCollection> collection;
};

/// All of one item in a collection.
struct ItemStack : ItemInfo {
    static constexpr int NoSlot = -1;

    /// Its place in a slot collection.
    int slot = NoSlot;
};

}  // namespace Veldra
