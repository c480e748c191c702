/*
 * Supplies the inventory tests with a shared content database and short ways to look up items,
 * spawn inventories and print a collection. A derived test has to boot the engine with Database
 * first, since lookups and spawning work on the booted content. The amounts and listings that the
 * tests expect rest on the stack limits, ids and attribute values given here.
 */
#pragma once

#include "platform/inventory/inventory.h"
#include "support/engine_test.h"

namespace Veldra {

/// A small item database, a hero whose bag holds four stacks, and a chest that holds two.
class InventoryFixture : public EngineTest {
protected:
    // Knives and caps are unique through Gear, so each takes a stack of its own. Spin lists Log
    // twice, which makes a craft add up repeated ingredients, and the recipe Knife gives no output
    // and so makes the item of its own name. The hero's limit of 4 stacks holds for the Bag alone.
    static constexpr std::string_view Database = R"({
      "itemAttributes": [{"name": "Weight", "type": "FloatAttribute"}, {"name": "Durability", "type": "FloatAttribute"},
                         {"name": "Repairs", "type": "IntAttribute"}],
      "itemCategories": [
        {"name": "Things", "attributes": {"Weight": 1}},
        {"name": "Gear", "parents": ["Things"], "unique": true, "attributes": {"Repairs": 3}},
        {"name": "Blades", "parents": ["Gear"]}, {"name": "Hats", "parents": ["Gear"]}],
      "items": [
        {"name": "Log", "id": 1, "category": "Things"}, {"name": "Rock", "id": 2, "category": "Things"},
        {"name": "Twine", "id": 3, "category": "Things"}, {"name": "Shell", "id": 4, "category": "Things"},
        {"name": "Knife", "id": 5, "category": "Blades", "attributes": {"Weight": 2, "Durability": 50}},
        {"name": "Cap", "id": 6, "category": "Hats"}],
      "recipes": [
        {"name": "Knife", "id": 1, "ingredients": [["Log", 2], "Rock"]},
        {"name": "Spin", "id": 2, "ingredients": ["Log", "Log"], "output": [["Twine", 3], "Cap"]}],
      "templates": [
        {"name": "Item Pickup", "ItemObject": {}, "Interactable": {}, "ItemPickup": {}},
        {"name": "Chest", "Inventory": {"restrictions": [{"fullSizeLimit": 2}]}},
        {"name": "Hero", "InventoryInteractor": {}, "Inventory": {
          "collections": [{"name": "Bag"}, {"name": "Born With", "purpose": "Loadout", "startItems": ["Shell"]},
            {"type": "ItemSlotCollection", "name": "Worn", "purpose": "Equipped",
             "slots": [{"category": "Blades"}, {"category": "Hats"}]}],
          "restrictions": [{"collections": ["Bag"], "fullSizeLimit": 4}]}}]
    })";

    // The name has to be in the booted database, because the result of Find is dereferenced at
    // once.
    static const ItemDefinition& Def(std::string_view name) { return *ItemDefinition::Find(name); }
    static Inventory& SpawnInventory(std::string_view name) { return *Spawn(name).GetComponent<Inventory>(); }

    /// "Log 3, Knife 1".
    static std::string Listing(const ItemCollection& collection) {
        std::vector<std::string> stacks;
        for (const ItemStack& stack : collection.Stacks()) {
            stacks.push_back(fmt::format("{} {}", stack.item->Name(), stack.amount));
        }
        // Stacks appear in the collection's own order, and an empty collection gives an empty
        // text.
        return fmt::format("{}", fmt::join(stacks, ", "));
    }
};

}  // namespace Veldra
