#pragma once

#include <string>
#include <vector>

#include "platform/inventory/item.h"
#include "platform/scene/component.h"

namespace Veldra {

class CharacterItem;
class CharacterItems;

/// Moves items into and out of an inventory's equipment collections, and keeps the character's hands holding what lies
/// in the first slot of the first of them, however it got there: equipped, loaded, or gone because it broke.
class CharacterInventoryBridge : public Component {
public:
    static void Describe(Schema<CharacterInventoryBridge>& schema);

    /// The bridge on the object of the item's inventory, or none.
    static CharacterInventoryBridge* Of(const ItemInfo& info);

    bool IsEquipmentCollection(const ItemCollection* collection) const;
    /// Equips into the slot that takes the item, or unequips into the main collection. False when nothing moved.
    bool MoveEquip(const ItemInfo& info, bool equip);

    /// The hands have changed what they hold: the item (none for fists) and its slot.
    Event<CharacterItem*, int> OnEquipItem;

private:
    void OnEnable() override;
    void ShowHeldItem();
    void AnnounceEquipped(CharacterItem* item, int slot) { OnEquipItem.Raise(item, slot); }

    Ref<Inventory> inventory;
    Ref<CharacterItems> characterItems;
    std::vector<std::string> equipmentCollections;
    /// Its first item stands for the bare hands.
    std::string unarmedCollection;
    /// An item is held as the template of its name with this in front.
    std::string heldTemplatePrefix = "Held ";
};

}  // namespace Veldra
