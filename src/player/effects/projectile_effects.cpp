#include "player/effects/projectile_effects.h"

#include "player/damage/target.h"
#include "player/effects/status_effects.h"
#include "player/weapons/projectiles.h"

namespace Veldra {

void ProjectileEffect::Describe(Schema<ProjectileEffect>& schema) {
    schema.Link("myMagicProjectile", &ProjectileEffect::myMagicProjectile).Required();
}

void ProjectileEffect::OnEnable() { Listen(myMagicProjectile->OnDamagebleCollision, this, &ProjectileEffect::Apply); }

VELDRA_TYPE(ProjectileBurnEffect);

void ProjectileBurnEffect::Describe(Schema<ProjectileBurnEffect>& schema) {
    schema.Base<ProjectileEffect>();
    schema.Field("relativeDamagePerTick", &ProjectileBurnEffect::relativeDamagePerTick);
    schema.Field("tickTime", &ProjectileBurnEffect::tickTime);
    schema.Field("ticks", &ProjectileBurnEffect::ticks);
}

void ProjectileBurnEffect::Apply(GameObject& victim, const DamageInfo& info) {
    ReplaceEffect<BurnDamage>(victim).StartBurn(info.damage * relativeDamagePerTick, tickTime, ticks, info.fromTarget);
}

VELDRA_TYPE(ProjectileFrostEffect);

void ProjectileFrostEffect::Describe(Schema<ProjectileFrostEffect>& schema) {
    schema.Base<ProjectileEffect>();
    schema.Field("moveSpeedMultiplier", &ProjectileFrostEffect::moveSpeedMultiplier);
    schema.Field("duration", &ProjectileFrostEffect::duration);
}

void ProjectileFrostEffect::Apply(GameObject& victim, const DamageInfo&) {
    ReplaceEffect<FrostSlowDown>(victim).StartSlowDown(moveSpeedMultiplier, duration);
}

VELDRA_TYPE(ProjectileStunEffect);

void ProjectileStunEffect::Describe(Schema<ProjectileStunEffect>& schema) {
    schema.Base<ProjectileEffect>();
    schema.Field("duration", &ProjectileStunEffect::duration);
    schema.Field("stunChance", &ProjectileStunEffect::stunChance);
}

void ProjectileStunEffect::Apply(GameObject& victim, const DamageInfo&) {
    if (Random().Value() <= stunChance) ReplaceEffect<Stun>(victim).StartStun(duration);
}

}  // namespace Veldra
