/*
 * Creates items, brings them back from saved records, and answers their attributes from their own
 * values before their definition's. New ids come from one counter in the engine, which Restore
 * moves past the ids it reads. Setting an attribute changes this item alone, then tells its
 * listeners, then the inventory it lay in.
 */
#include "platform/inventory/item.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/inventory/inventory.h"

namespace Veldra {
namespace {

class ItemIDs : public System {
public:
    uint32_t Next() { return ++highest; }
    // Taking the maximum keeps the counter from going back: at 7, reserving 3 changes nothing,
    // while reserving 12 makes the next id 13. Without it, a new item could get the id of a
    // restored one.
    void Reserve(uint32_t id) { highest = std::max(highest, id); }

private:
    uint32_t highest = 0;
};

}  // namespace

void ItemRecord::Describe(Schema<ItemRecord>& schema) {
    schema.Field(VELDRA_MEMBER(ItemRecord, itemID));
    schema.Field(VELDRA_MEMBER(ItemRecord, definitionID));
    schema.Field(VELDRA_MEMBER(ItemRecord, amount));
    schema.Field(VELDRA_MEMBER(ItemRecord, attributes));
}

ItemPtr Item::Create(const ItemDefinition& definition) {
    return ItemPtr(new Item(definition, Engine::Get<ItemIDs>().Next()));
}

ItemPtr Item::Restore(const ItemRecord& record) {
    const ItemDefinition* definition = ItemDefinition::FindByID(record.definitionID);
    if (!definition) {
        Log::Warning("Skipped a saved item: there is no item definition with id {}", record.definitionID);
        return nullptr;
    }
    Engine::Get<ItemIDs>().Reserve(record.itemID);
    ItemPtr item(new Item(*definition, record.itemID));
    item->ownValues = record.attributes;
    return item;
}

ItemPtr Item::Copy() const {
    // Going through Create gives the copy an id of its own and no collection.
    ItemPtr copy = Create(definition);
    copy->ownValues = ownValues;
    return copy;
}

ItemRecord Item::Record(int amount) const { return {id, definition.ID(), amount, ownValues}; }

bool Item::IsSimilar(const Item& other) const {
    if (this == &other) return true;
    // Definitions are compared by address. Two different items of a unique definition are never
    // similar, even with equal values.
    if (&definition != &other.definition || IsUnique()) return false;
    if (ownValues.IsEmpty() && other.ownValues.IsEmpty()) return true;
    // std::any has no comparison, so the values are compared as written. An own value counts even
    // when it equals the definition's: an item with its own 5 does not match one that inherits 5.
    return ownValues.Write() == other.ownValues.Write();
}

ItemCollection* Item::Collection() const { return collection; }

const std::any* Item::FindAttribute(std::string_view name) const {
    const std::any* own = ownValues.Find(name);
    return own ? own : definition.FindAttribute(name);
}

void Item::SetAttribute(std::string_view name, std::any value) {
    const auto* attribute = GameContent().Find<ItemAttribute>(name);
    // The type must match exactly, without conversion: an int is refused for a float attribute,
    // and the item stays as it was.
    if (!attribute || !attribute->Holds(value)) {
        return Log::Error("Error: \"{}\" has no attribute \"{}\" of that type", Name(), name);
    }
    ownValues.Set(*attribute, std::move(value));
    // A listener may use the item up.
    const Ref<ItemCollection> holder = collection;
    OnAttributeChanged.Raise(attribute->Name());
    if (holder) holder->GetInventory().OnUpdate.Raise();
}

// The analyzer loses the count of the item's shared pointer as it is moved into the result, and calls it leaked.
// NOLINTBEGIN(clang-analyzer-cplusplus.NewDeleteLeaks)
ItemInfo ItemInfo::Of(const ItemDefinitionAmount& amount) {
    // Without a definition the result is an empty info, which tests false.
    if (!amount.definition) return {};
    return {Item::Create(*amount.definition), amount.amount};
}
// NOLINTEND(clang-analyzer-cplusplus.NewDeleteLeaks)

Inventory* ItemInfo::GetInventory() const { return collection ? &collection->GetInventory() : nullptr; }

}  // namespace Veldra
