/*
 * Turns a projectile's hit into a status effect on the victim. The base class subscribes `Apply`
 * to the projectile's collision event, and a subclass answers by replacing its own kind of effect
 * on the victim with a fresh one, started from its settings. Effects of different kinds can
 * therefore run side by side, while a repeated one starts over instead of stacking.
 */
#include "player/effects/projectile_effects.h"

#include "player/damage/target.h"
#include "player/effects/status_effects.h"
#include "player/weapons/projectiles.h"

namespace Veldra {

void ProjectileEffect::Describe(Schema<ProjectileEffect>& schema) {
    schema.Link(VELDRA_MEMBER(ProjectileEffect, myMagicProjectile)).Required();
}

void ProjectileEffect::OnEnable() { Listen(myMagicProjectile->OnDamagebleCollision, this, &ProjectileEffect::Apply); }

VELDRA_TYPE(ProjectileBurnEffect);

void ProjectileBurnEffect::Describe(Schema<ProjectileBurnEffect>& schema) {
    schema.Base<ProjectileEffect>();
    schema.Field(VELDRA_MEMBER(ProjectileBurnEffect, relativeDamagePerTick));
    schema.Field(VELDRA_MEMBER(ProjectileBurnEffect, tickTime));
    schema.Field(VELDRA_MEMBER(ProjectileBurnEffect, ticks));
}

void ProjectileBurnEffect::Apply(GameObject& victim, const DamageInfo& info) {
    // A hit of 40 with a share of 0.1 and 5 ticks burns for 4 a tick, 20 in all, before the
    // victim's own reductions.
    ReplaceEffect<BurnDamage>(victim).StartBurn(info.damage * relativeDamagePerTick, tickTime, ticks, info.fromTarget);
}

VELDRA_TYPE(ProjectileFrostEffect);

void ProjectileFrostEffect::Describe(Schema<ProjectileFrostEffect>& schema) {
    schema.Base<ProjectileEffect>();
    schema.Field(VELDRA_MEMBER(ProjectileFrostEffect, moveSpeedMultiplier));
    schema.Field(VELDRA_MEMBER(ProjectileFrostEffect, duration));
}

void ProjectileFrostEffect::Apply(GameObject& victim, const DamageInfo&) {
    ReplaceEffect<FrostSlowDown>(victim).StartSlowDown(moveSpeedMultiplier, duration);
}

VELDRA_TYPE(ProjectileStunEffect);

void ProjectileStunEffect::Describe(Schema<ProjectileStunEffect>& schema) {
    schema.Base<ProjectileEffect>();
    schema.Field(VELDRA_MEMBER(ProjectileStunEffect, duration));
    schema.Field(VELDRA_MEMBER(ProjectileStunEffect, stunChance));
}

void ProjectileStunEffect::Apply(GameObject& victim, const DamageInfo&) {
    // The old stun is replaced only when the roll succeeds, so a failed roll leaves one that is
    // running untouched.
    if (Random().Value() <= stunChance) ReplaceEffect<Stun>(victim).StartStun(duration);
}

}  // namespace Veldra
