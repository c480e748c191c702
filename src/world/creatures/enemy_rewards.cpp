/*
 * Reacts to a creature's death in two separate ways: one component refills the corpse with random
 * loot, the other pays out experience. Both subscribe when enabled. The loot side then watches its
 * own inventory, from the end of a fill until the corpse is emptied or the component is disabled.
 */
#include "world/creatures/enemy_rewards.h"

#include "framework/items/random_loot_settings.h"
#include "framework/models/models_holder.h"
#include "platform/inventory/inventory.h"
#include "platform/physics/collider.h"
#include "player/damage/target.h"
#include "player/leveling/leveling.h"
#include "world/creatures/enemy_damageable.h"
#include "world/creatures/enemy_health.h"

namespace Veldra {

VELDRA_TYPE(EnemyLoot);

void EnemyLoot::Describe(Schema<EnemyLoot>& schema) {
    schema.Link(VELDRA_MEMBER(EnemyLoot, lootInventory)).Required();
    schema.Link(VELDRA_MEMBER(EnemyLoot, enemyHealth)).Required();
    schema.Field(VELDRA_MEMBER(EnemyLoot, lootCollider)).Required();
    schema.Field(VELDRA_MEMBER(EnemyLoot, lootSettings)).Required();
}

void EnemyLoot::OnEnable() { Listen(enemyHealth->OnDeath, this, &EnemyLoot::FillLoot); }

void EnemyLoot::FillLoot() {
    // Must come before RemoveAll: with the handler of an earlier death still attached, clearing
    // the collection could look like a finished looting and switch the collider off. It also keeps
    // a second death from attaching the handler twice.
    StopWatchingLoot();
    ItemCollection& loot = lootInventory->MainItemCollection();
    loot.RemoveAll();
    loot.AddItems(lootSettings->GetRandomLoot());
    // Attached last, so that the fill itself is not watched.
    loot.OnUpdate.Add(this, &EnemyLoot::CloseIfEmpty);
}

void EnemyLoot::CloseIfEmpty() {
    if (!lootInventory->MainItemCollection().IsEmpty()) return;
    lootCollider->SetEnabled(false);
    StopWatchingLoot();
}

void EnemyLoot::StopWatchingLoot() {
    // OnDisable also ends up here, so the inventory is tested before use.
    if (lootInventory) lootInventory->MainItemCollection().OnUpdate.Remove(this, &EnemyLoot::CloseIfEmpty);
}

VELDRA_TYPE(EnemyExperience);

void EnemyExperience::Describe(Schema<EnemyExperience>& schema) {
    schema.Link(VELDRA_MEMBER(EnemyExperience, enemyDamageable)).Required();
    schema.Field(VELDRA_MEMBER(EnemyExperience, experience));
}

void EnemyExperience::OnEnable() { Listen(enemyDamageable->OnDeathFrom, this, &EnemyExperience::Reward); }

void EnemyExperience::Reward(Target* killer) {
    // A death may come without a killer, and then nobody is rewarded.
    if (killer && killer->GetGroupID() == GroupID::Player) GameModels().levelingModel->AddExperience(experience);
}

void EnemyLoot::AddItemSources(ItemSources& sources) const { sources.Add(lootSettings); }

}  // namespace Veldra
