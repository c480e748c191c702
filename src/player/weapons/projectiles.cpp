/*
 * Carries a hit from launch to impact. A launch clears the old damage and raises an event on the
 * player object if the player fired, which lets the held item set the new damage; a collision then
 * delivers it and plays the sound.
 */
#include "player/weapons/projectiles.h"

#include "framework/models/models_holder.h"
#include "platform/audio/audio.h"

namespace Veldra {

void DamagingProjectile::Describe(Schema<DamagingProjectile>& schema) {
    schema.Base<Projectile>();
    schema.Field(VELDRA_MEMBER(DamagingProjectile, hitSound));
}

void DamagingProjectile::Initialize(Vec3 launchVelocity, Vec3 torque, GameObject* ownerObject, Component* damageSource,
                                    bool collidesWithOwner, Vec3 gravityDirection) {
    Projectile::Initialize(launchVelocity, torque, ownerObject, damageSource, collidesWithOwner, gravityDirection);
    // Must come before OnLaunched, whose listeners set the damage; clearing afterwards would wipe
    // it.
    damageInfo = {};
    OnLaunched();
}

void DamagingProjectile::OnCollision(const std::optional<RaycastHit>& hit) {
    Projectile::OnCollision(hit);
    // Without hit details there is no object to damage and no point for the sound.
    if (!hit) return;
    GameObject& struck = hit->collider->Owner();
    IDamageable* damageable = struck.GetComponent<IDamageable>();
    if (damageable) damageable->DoDamage(damageInfo);
    // Called for a struck wall too, with null, so a subclass can tell an impact from a wound.
    OnStruck(damageable ? &struck : nullptr);
    Engine::Get<Audio>().PlayAtPoint(hit->point, hitSound);
}

bool DamagingProjectile::IsPlayers() const { return Shooter() && GameModels().playerGO == Shooter(); }

VELDRA_TYPE(ArrowProjectile);

void ArrowProjectile::OnLaunched() {
    if (IsPlayers()) Shooter()->NamedEvent(ArrowProjectileInitialized).Raise(*this);
}

VELDRA_TYPE(MyMagicProjectile);

void MyMagicProjectile::Describe(Schema<MyMagicProjectile>& schema) {
    schema.Base<DamagingProjectile>();
    schema.Field(VELDRA_MEMBER(MyMagicProjectile, m_OnInitialized));
    schema.Field(VELDRA_MEMBER(MyMagicProjectile, m_OnHit));
}

void MyMagicProjectile::OnLaunched() {
    // The held item sets its damage before the projectile's own call list runs.
    if (IsPlayers()) Shooter()->NamedEvent(MagicProjectileInitialized).Raise(*this);
    m_OnInitialized.Raise();
}

void MyMagicProjectile::OnStruck(GameObject* victim) {
    if (victim) OnDamagebleCollision.Raise(*victim, damageInfo);
    m_OnHit.Raise();
}

}  // namespace Veldra
