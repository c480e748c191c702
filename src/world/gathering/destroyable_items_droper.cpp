/*
 * Damage lowers the health of a breakable object, and the hit that brings it to 0 announces the
 * break, shows the broken look and starts the respawn wait. Health is the one record of being
 * broken: SetupLook derives the look from it, and Spawn refills it.
 */
#include "world/gathering/destroyable_items_droper.h"

#include "framework/models/models_holder.h"
#include "world/creatures/enemy_health.h"
#include "world/gathering/gathering_models.h"

namespace Veldra {

VELDRA_TYPE(DestroyableItemsDroper);

void DestroyableItemsDroper::Describe(Schema<DestroyableItemsDroper>& schema) {
    schema.Base<Depletable>();
    schema.Link(VELDRA_MEMBER(DestroyableItemsDroper, enemyHealth)).Required();
    schema.Field(VELDRA_MEMBER(DestroyableItemsDroper, activeObjects));
    schema.Field(VELDRA_MEMBER(DestroyableItemsDroper, notActiveObjects));
    schema.Field(VELDRA_MEMBER(DestroyableItemsDroper, OnTakeDamage));
    schema.Field(VELDRA_MEMBER(DestroyableItemsDroper, OnDestroyed));
}

void DestroyableItemsDroper::DoDamage(const DamageInfo& damageInfo) {
    const float before = enemyHealth->Health();
    enemyHealth->SetHealth(before - damageInfo.damage);
    OnTakeDamage.Raise();
    // Only the hit that reaches 0 goes on. With 10 health, a hit of 10 breaks it; another hit at 0
    // raises OnTakeDamage and stops here.
    if (before == 0 || enemyHealth->Health() != 0) return;
    OnDestroyed.Raise();
    GameModels().destroyableItemsDroperModel->ItemsDroperDestroyed(*this);
    SetupLook();
    StartRespawn();
}

void DestroyableItemsDroper::ForceSpawn() {
    StopRespawnProcessRoutine();
    // Or a reload before the old moment would find it broken again.
    SetRespawnTimeTicks(0);
    Spawn();
}

void DestroyableItemsDroper::Init() {
    Spawner::Init();
    // Needed even when no Spawn has come, so that one with 0 health starts out looking broken.
    SetupLook();
}

void DestroyableItemsDroper::Spawn() {
    enemyHealth->ResetHealth();
    SetupLook();
}

void DestroyableItemsDroper::SetupLook() { ShowLook(enemyHealth->Health() > 0, activeObjects, notActiveObjects); }

}  // namespace Veldra
