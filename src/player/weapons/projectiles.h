#pragma once

#include "platform/character/projectile.h"
#include "platform/scene/call_list.h"
#include "player/damage/damage.h"

namespace Veldra {

class ArrowProjectile;
class AudioClip;
class MyMagicProjectile;

/// Raised on the player object when the player launches one, for the held item to give it its damage.
inline constexpr EventName<ArrowProjectile&> ArrowProjectileInitialized{"ArrowProjectileInitialized"};
inline constexpr EventName<MyMagicProjectile&> MagicProjectileInitialized{"MagicProjectileInitialized"};

/// A projectile that carries a hit to whatever it strikes.
class DamagingProjectile : public Projectile {
public:
    static void Describe(Schema<DamagingProjectile>& schema);

    /// Forgets the hit of its last flight; the launcher sets the new one afterwards.
    void Initialize(Vec3 launchVelocity, Vec3 torque, GameObject* ownerObject, Component* damageSource,
                    bool collidesWithOwner, Vec3 gravityDirection) final;
    void SetDamageInfo(const DamageInfo& info) { damageInfo = info; }

protected:
    void OnCollision(const std::optional<RaycastHit>& hit) final;

    virtual void OnLaunched() = 0;
    /// `victim` is the struck object if it took the hit.
    virtual void OnStruck(GameObject* /*victim*/) {}
    bool IsPlayers() const;

    DamageInfo damageInfo;

private:
    const AudioClip* hitSound = nullptr;
};

class ArrowProjectile : public DamagingProjectile {
private:
    void OnLaunched() override;
};

class MyMagicProjectile : public DamagingProjectile {
public:
    static void Describe(Schema<MyMagicProjectile>& schema);

    /// After the struck object has taken the hit.
    Event<GameObject&, const DamageInfo&> OnDamagebleCollision;

private:
    void OnLaunched() override;
    void OnStruck(GameObject* victim) override;

    CallList m_OnInitialized;
    CallList m_OnHit;
};

}  // namespace Veldra
