#pragma once

#include "framework/items/item_sources.h"
#include "world/spawners/spawner.h"

namespace Veldra {

class Interactable;
class Inventory;
class InventoryInteractor;
class ItemDefinition;
class ItemPickup;
class RandomLootSettings;

/// Berries, branches and the like: taken by hand, and back after a while.
class PickupSpawner : public Spawner, public IItemSource {
public:
    static void Describe(Schema<PickupSpawner>& schema);
    void AddItemSources(ItemSources& sources) const override;

    const ItemDefinition* Item() const { return pickupItemDefinition; }
    int Amount() const { return amount; }
    /// What one picking is worth.
    int Experience() const { return pickupExperince; }

protected:
    void Init() override;
    void Spawn() override;

private:
    void Deactivate();
    void PickUp(InventoryInteractor& interactor);

    const ItemDefinition* pickupItemDefinition = nullptr;
    int amount = 0;
    Ref<Interactable> interactable;
    Ref<GameObject> activeView;
    int pickupExperince = 10;
};

/// A box that is filled afresh when it is opened after its delay.
class LootBoxSpawner : public Spawner, public IItemSource {
public:
    static void Describe(Schema<LootBoxSpawner>& schema);
    void AddItemSources(ItemSources& sources) const override;

    /// For just before the box's window opens.
    void PreOpen();

protected:
    void StartRespawn() override;
    void Spawn() override { isSpawned = true; }

private:
    Ref<Inventory> lootBoxInventory;
    const RandomLootSettings* lootSettings = nullptr;
    bool isSpawned = false;
};

/// Drops a roll of loot as pickups, when an event set in content calls for it.
class PickupBagSpawner : public Component, public IItemSource {
public:
    static void Describe(Schema<PickupBagSpawner>& schema);
    void AddItemSources(ItemSources& sources) const override;

    void Spawn();

private:
    const RandomLootSettings* randomLootSettings = nullptr;
    Template<ItemPickup> itemPickup;
};

}  // namespace Veldra
