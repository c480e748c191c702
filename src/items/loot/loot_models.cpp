/*
 * Stores which container is to be shown and which two inventories items move between, for other
 * code to read.
 */
#include "items/loot/loot_models.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(LootViewModel, lootViewModel);
VELDRA_MODEL(MoveToOtherInventoryActionModel, moveToOtherInventoryActionModel);

void LootViewModel::ShowLootView(Inventory& inventory, Veldra::LootObjectSettings* settings) {
    lootInventory = &inventory;
    lootObjectSettings = settings;
    // Raised last, because listeners read the inventory and the settings from this model.
    OnShowLootView.Raise();
}

void MoveToOtherInventoryActionModel::SetInventories(Inventory* players, Inventory* other) {
    inventory1 = players;
    inventory2 = other;
}

}  // namespace Veldra::Models
