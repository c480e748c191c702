/*
 * Turns hits on a creature's body into lost health, events and a reported death. OnEnable gathers
 * the hit boxes and listens to them, and their hits pass through TakeHitBoxHit to DoDamage, which
 * other code may also call directly. EnemyDamageable works out the damage left after armour and
 * hands it to Wound, which lowers the health and raises the events; a killing hit is then reported
 * to EnemiesModel.
 */
#include "world/creatures/enemy_damageable.h"

#include "platform/render/mesh_renderer.h"
#include "player/damage/armor_model.h"
#include "player/damage/damage_mediator.h"
#include "player/damage/target.h"
#include "world/creatures/enemies_model.h"
#include "world/creatures/enemy_health.h"
#include "world/creatures/enemy_sound.h"

namespace Veldra {

void CreatureDamageableBase::Describe(Schema<CreatureDamageableBase>& schema) {
    schema.Field(VELDRA_MEMBER(CreatureDamageableBase, armor));
    schema.Field(VELDRA_MEMBER(CreatureDamageableBase, outlineColor));
    schema.Field(VELDRA_MEMBER(CreatureDamageableBase, renderers));
    schema.Method(VELDRA_MEMBER(CreatureDamageableBase, SetMediatorsActive));
}

void CreatureDamageableBase::SetMediatorsActive(bool isActive) {
    for (DamageMediator* hitBox : damageMediators) {
        if (hitBox) hitBox->SetColliderEnabled(isActive);
    }
}

void CreatureDamageableBase::Awake() {
    enemySound = Owner().GetComponentInChildren<EnemySound>();
    // A list given by content is kept as it is, even when it names only some of the renderers.
    if (!renderers.empty()) return;
    for (MeshRenderer* renderer : Owner().GetComponentsInChildren<MeshRenderer>()) renderers.emplace_back(renderer);
}

void CreatureDamageableBase::OnEnable() {
    // A pooled creature is enabled once for each life; without this the same hit boxes would be
    // added again every time.
    damageMediators.clear();
    // A creature that died before it went back to the pool comes out with its hit box still down, and raises it only
    // when its health is restored, after this.
    for (DamageMediator* hitBox : Owner().GetComponentsInChildren<DamageMediator>(Inactive::Include)) {
        damageMediators.emplace_back(hitBox);
        hitBox->SetOutlineTarget(this);
        Listen(hitBox->OnTakeDamage, this, &CreatureDamageableBase::TakeHitBoxHit);
    }
}

bool CreatureDamageableBase::Wound(IHealth& health, float damage, Target* attacker) {
    // Health drops before the events, so listeners already read the new value. From health 10, a
    // hit of 4 leaves 6, plays the hit sound and returns false; a further 6 empties it, raises
    // OnDeathFrom and skips the sound.
    health.SetHealth(health.Health() - damage);
    OnTakeDamage.Raise(damage, attacker);
    if (health.IsEmpty()) {
        OnDeathFrom.Raise(attacker);
        return true;
    }
    if (enemySound) enemySound->PlaySound(EnemySoundID::TakeHit);
    return false;
}

void CreatureDamageableBase::TakeHitBoxHit(const DamageInfo& info) {
    // lastHitStep starts out empty rather than 0, so a hit in step 0 still counts. Direct calls to
    // DoDamage do not pass this filter.
    if (lastHitStep == Time::FixedStepCount()) return;
    lastHitStep = Time::FixedStepCount();
    DoDamage(info);
}

VELDRA_TYPE(EnemyDamageable);

void EnemyDamageable::Describe(Schema<EnemyDamageable>& schema) {
    schema.Base<CreatureDamageableBase>();
    schema.Link(VELDRA_MEMBER(EnemyDamageable, enemyHealth)).Required();
    schema.Link(VELDRA_MEMBER(EnemyDamageable, enemyTarget)).Required();
}

void EnemyDamageable::DoDamage(const DamageInfo& info) {
    // A body takes no more hits; otherwise each further blow would raise the death events and
    // report the same creature to EnemiesModel again.
    if (enemyHealth->IsEmpty()) return;
    const float damage = GameModels().armorModel->DamageTaken(info, Armor());
    if (Wound(*enemyHealth, damage, info.fromTarget)) {
        GameModels().enemiesModel->EnemyDeathFrom(enemyTarget, info.fromTarget);
    }
}

}  // namespace Veldra
