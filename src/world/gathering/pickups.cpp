/*
 * Items reach the player by picking, by opening a box, or as pickups dropped into the world.
 * Picking and boxes run on the Spawner cycle, in which Spawn makes the content available and
 * StartRespawn begins the wait. The picking kind hooks its handler to the interactable only while
 * it is available, and the box keeps a flag that PreOpen reads. The bag has no cycle and makes a
 * new roll on each call.
 */
#include "world/gathering/pickups.h"

#include "framework/general_sounds_model.h"
#include "framework/items/random_loot_settings.h"
#include "framework/models/models_holder.h"
#include "items/inventory/player_inventory.h"
#include "platform/inventory/inventory.h"
#include "platform/inventory/item_pickup.h"
#include "player/leveling/leveling.h"
#include "world/gathering/gathering_models.h"

namespace Veldra {

VELDRA_TYPE(PickupSpawner);
VELDRA_TYPE(LootBoxSpawner);
VELDRA_TYPE(PickupBagSpawner);

void PickupSpawner::Describe(Schema<PickupSpawner>& schema) {
    schema.Base<Spawner>();
    schema.Field(VELDRA_MEMBER(PickupSpawner, pickupItemDefinition)).Required();
    schema.Field(VELDRA_MEMBER(PickupSpawner, amount));
    schema.Link(VELDRA_MEMBER(PickupSpawner, interactable)).Required();
    schema.Field(VELDRA_MEMBER(PickupSpawner, activeView)).Required();
    schema.Field(VELDRA_MEMBER(PickupSpawner, pickupExperince));
}

void PickupSpawner::Init() {
    // Done before the base runs, since a Spawn from there would be undone if the view were hidden
    // afterwards.
    Deactivate();
    Spawner::Init();
}

void PickupSpawner::Spawn() {
    // Clears an earlier registration first, so that a Spawn on an active source does not add the
    // handler twice and pay double for one interaction.
    Deactivate();
    activeView->SetActive(true);
    interactable->Owner().NamedEvent(OnInteract).Add(this, &PickupSpawner::PickUp);
}

void PickupSpawner::Deactivate() {
    activeView->SetActive(false);
    interactable->Owner().NamedEvent(OnInteract).Remove(this, &PickupSpawner::PickUp);
}

void PickupSpawner::PickUp(InventoryInteractor&) {
    const ItemInfo added = PlayerInventory().MainItemCollection().AddItem(*pickupItemDefinition, amount);
    GameModels().levelingModel->AddExperience(pickupExperince);
    Deactivate();
    StartRespawn();
    GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::pickup);
    // Listeners get what AddItem returned, not the configured item and amount.
    GameModels().pickupSpawnersModel->SpawnerItemPickup(added);
}

void LootBoxSpawner::Describe(Schema<LootBoxSpawner>& schema) {
    schema.Base<Spawner>();
    schema.Link(VELDRA_MEMBER(LootBoxSpawner, lootBoxInventory)).Required();
    schema.Field(VELDRA_MEMBER(LootBoxSpawner, lootSettings)).Required();
}

void LootBoxSpawner::PreOpen() {
    // Until the wait is over, the box opens with whatever was left in it.
    if (!isSpawned) return;
    ItemCollection& contents = lootBoxInventory->MainItemCollection();
    // Leftovers are removed, so that rolls do not pile up in an unemptied box.
    contents.RemoveAll();
    contents.AddItems(lootSettings->GetRandomLoot());
    StartRespawn();
}

void LootBoxSpawner::StartRespawn() {
    Spawner::StartRespawn();
    // Cleared in the override rather than in PreOpen, so that the flag also drops when the wait is
    // started from elsewhere.
    isSpawned = false;
}

void PickupBagSpawner::Describe(Schema<PickupBagSpawner>& schema) {
    schema.Field(VELDRA_MEMBER(PickupBagSpawner, randomLootSettings)).Required();
    schema.Field(VELDRA_MEMBER(PickupBagSpawner, itemPickup)).Required();
    schema.Method(VELDRA_MEMBER(PickupBagSpawner, Spawn));
}

void PickupBagSpawner::Spawn() {
    // One roll is made per call, and each of its entries becomes a pickup of its own at this
    // object's position.
    for (const ItemDefinitionAmount& loot : randomLootSettings->GetRandomLoot()) {
        ItemPickup::Spawn(itemPickup, ItemInfo::Of(loot), Position());
    }
}

void PickupSpawner::AddItemSources(ItemSources& sources) const {
    sources.Add(pickupItemDefinition, ItemSourceKind::Picked);
}

void LootBoxSpawner::AddItemSources(ItemSources& sources) const { sources.Add(lootSettings); }

void PickupBagSpawner::AddItemSources(ItemSources& sources) const { sources.Add(randomLootSettings); }

}  // namespace Veldra
