/*
 * Finds the player's inventory through the player object, and the weapon in hand through two of
 * its collections.
 */
#include "items/inventory/player_inventory.h"

#include "framework/models/models_holder.h"

namespace Veldra {

// The player object must carry an Inventory, since the result is dereferenced.
Inventory& PlayerInventory() { return *Ref<Inventory>(GameModels().playerGO->GetComponent<Inventory>()); }

const Item* PlayerWeapon() {
    // The order is the priority: the second collection is looked at only when the first is missing
    // or empty.
    for (const std::string_view name : {PlayerCollections::EquippedWeapon, PlayerCollections::Equippable}) {
        const ItemCollection* collection = PlayerInventory().GetItemCollection(name);
        if (collection && !collection->IsEmpty()) return collection->Stacks().front().item.get();
    }
    return nullptr;
}

}  // namespace Veldra
