/*
 * Moves items between an inventory's main collection and its equipment collections, and keeps the
 * item in the character's hands in step with them. `MoveEquip` changes collections only;
 * `ShowHeldItem` listens to the first equipment collection and brings the character into line. The
 * order of `equipmentCollections` matters: the first name decides what is held, and equipping
 * tries the names from the front.
 */
#include "platform/inventory/character_inventory_bridge.h"

#include <algorithm>

#include "platform/character/character_items.h"
#include "platform/inventory/inventory.h"

namespace Veldra {
namespace {

const ItemDefinition* FirstDefinition(const ItemCollection* collection) {
    return collection && !collection->IsEmpty() ? collection->Stacks().front().Definition() : nullptr;
}

}  // namespace

VELDRA_TYPE(CharacterInventoryBridge);

void CharacterInventoryBridge::Describe(Schema<CharacterInventoryBridge>& schema) {
    schema.Link(VELDRA_MEMBER(CharacterInventoryBridge, inventory)).Required();
    schema.Link(VELDRA_MEMBER(CharacterInventoryBridge, characterItems));
    schema.Field(VELDRA_MEMBER(CharacterInventoryBridge, equipmentCollections)).Required();
    schema.Field(VELDRA_MEMBER(CharacterInventoryBridge, unarmedCollection));
    schema.Field(VELDRA_MEMBER(CharacterInventoryBridge, heldTemplatePrefix));
}

CharacterInventoryBridge* CharacterInventoryBridge::Of(const ItemInfo& info) {
    const Inventory* owner = info.GetInventory();
    return owner ? owner->GetComponent<CharacterInventoryBridge>() : nullptr;
}

bool CharacterInventoryBridge::IsEquipmentCollection(const ItemCollection* collection) const {
    // A collection of another inventory does not count, even under the same name.
    if (!collection || &collection->GetInventory() != inventory.Get()) return false;
    return std::ranges::find(equipmentCollections, collection->Name()) != equipmentCollections.end();
}

bool CharacterInventoryBridge::MoveEquip(const ItemInfo& info, bool equip) {
    // Refuses an item that is already on the wanted side.
    if (!info || !info.collection || equip == IsEquipmentCollection(info.collection)) return false;
    if (!equip) return static_cast<bool>(info.collection->GiveItem(info, inventory->MainItemCollection()));

    for (const std::string& name : equipmentCollections) {
        ItemSlotCollection* slots = inventory->GetSlotCollection(name);
        // The first collection to accept the item wins, and names without a slot collection are
        // passed over.
        if (slots && slots->SwapIn(info)) return true;
    }
    return false;
}

void CharacterInventoryBridge::OnEnable() {
    // `ShowHeldItem` uses both without checking, so it must not be called or subscribed when
    // either is missing.
    if (!characterItems || equipmentCollections.empty()) return;
    Listen(characterItems->OnItemEquipped, this, &CharacterInventoryBridge::AnnounceEquipped);
    if (ItemCollection* hands = inventory->GetItemCollection(equipmentCollections.front())) {
        Listen(hands->OnUpdate, this, &CharacterInventoryBridge::ShowHeldItem);
    }
    // Catches up with what was in the collection before the listening began.
    ShowHeldItem();
}

void CharacterInventoryBridge::ShowHeldItem() {
    if (const ItemDefinition* held = FirstDefinition(inventory->GetItemCollection(equipmentCollections.front()))) {
        // With the prefix "Held", an item named "Sword" needs a template named "HeldSword".
        const auto original = Template<CharacterItem>::Named(heldTemplatePrefix + held->Name());
        if (original) return characterItems->Equip(original, held);
        Log::Error("Error: there is no template \"{}{}\" to hold", heldTemplatePrefix, held->Name());
    }
    // Reached with empty hands and also when the template is missing. The first unarmed item is
    // passed along, or null if there is none.
    characterItems->Unequip(FirstDefinition(inventory->GetItemCollection(unarmedCollection)));
}

}  // namespace Veldra
