/*
 * Turns a hit into lost health: `DoDamage` drops it while a protection flag is set or health is
 * gone, has the armor model work out the damage, writes the health and then raises the events.
 * Timed protection is a flag that a routine clears later.
 */
#include "player/damage/player_damageable.h"

#include "platform/audio/audio.h"
#include "player/damage/armor_model.h"
#include "player/damage/combat_models.h"
#include "player/damage/target.h"
#include "player/vitals/vitals.h"

namespace Veldra {

VELDRA_TYPE(PlayerDamageable);

void PlayerDamageable::Describe(Schema<PlayerDamageable>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerDamageable, hitSound));
}

PlayerDamageable& PlayerDamageable::OfPlayer() {
    return *Ref(GameModels().playerGO->GetComponentInChildren<PlayerDamageable>());
}

void PlayerDamageable::DoDamage(const DamageInfo& info) {
    IHealth& health = *GameModels().playerHealthModel;
    // Once health is gone later hits end here, so they don't raise `OnDeathFrom` again.
    if (immunity || invulnerability || health.Health() <= 0) return;

    const float damage = GameModels().armorModel->DamageTaken(info, GameModels().playerArmorModel->Armor());
    health.SetHealth(health.Health() - damage);
    OnTakeDamage.Raise(damage, info.fromTarget);
    if (health.IsEmpty()) OnDeathFrom.Raise(info.fromTarget);
    Engine::Get<Audio>().PlayAt(GameModels().playerGO, hitSound);
}

void PlayerDamageable::SetInvulnerability(float seconds) {
    // An older countdown would end the new period early: 3 seconds asked for at second 2 of an
    // earlier 3 would stop at second 3, not 5.
    StopAllRoutines();
    invulnerability = true;
    StartRoutine(EndInvulnerability(seconds));
}

Routine PlayerDamageable::EndInvulnerability(float seconds) {
    co_await Seconds(seconds);
    invulnerability = false;
}

void PlayerDamageable::OnDisable() {
    // The routine that would clear the flag is stopped too, so it has to be cleared here.
    invulnerability = false;
    StopAllRoutines();
}

}  // namespace Veldra
