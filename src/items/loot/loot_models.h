#pragma once

#include "items/loot/loot_object_settings.h"
#include "platform/inventory/inventory.h"

namespace Veldra::Models {

/// The request to open a container. It keeps the last one.
class LootViewModel : public Component {
public:
    /// A container without settings is called "Loot" and takes items.
    void ShowLootView(Inventory& inventory, Veldra::LootObjectSettings* settings);

    Inventory* LootInventory() const { return lootInventory; }
    Veldra::LootObjectSettings* LootObjectSettings() const { return lootObjectSettings; }

    Event<> OnShowLootView;

private:
    Ref<Inventory> lootInventory;
    Ref<Veldra::LootObjectSettings> lootObjectSettings;
};

/// The two inventories between which the move action transfers, while a window shows both.
class MoveToOtherInventoryActionModel : public Component {
public:
    /// The player's.
    Inventory* Inventory1() const { return inventory1; }
    Inventory* Inventory2() const { return inventory2; }
    void SetInventories(Inventory* players, Inventory* other);

private:
    Ref<Inventory> inventory1, inventory2;
};

}  // namespace Veldra::Models
