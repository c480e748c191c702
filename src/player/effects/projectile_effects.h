/*
 * Declares the components that pass a burn, a slowdown or a stun from a magic projectile to what
 * it hits. The base holds the projectile and the subscription; the subclasses supply `Apply` and
 * the settings, whose values here are the defaults.
 */
#pragma once

#include "platform/scene/component.h"
#include "player/damage/damage.h"

namespace Veldra {

class MyMagicProjectile;

/// Base of what a magic projectile leaves on the damageable object it strikes.
class ProjectileEffect : public Component {
public:
    static void Describe(Schema<ProjectileEffect>& schema);

protected:
    void OnEnable() override;
    virtual void Apply(GameObject& victim, const DamageInfo& info) = 0;

private:
    Ref<MyMagicProjectile> myMagicProjectile;
};

class ProjectileBurnEffect : public ProjectileEffect {
public:
    static void Describe(Schema<ProjectileBurnEffect>& schema);

private:
    void Apply(GameObject& victim, const DamageInfo& info) override;

    /// A share of the projectile's damage before armour.
    float relativeDamagePerTick = 0.1f;
    // Seconds between ticks. The first tick comes a full interval after the hit, so 5 ticks of 1
    // second burn for about 5 seconds.
    float tickTime = 1;
    int ticks = 5;
};

class ProjectileFrostEffect : public ProjectileEffect {
public:
    static void Describe(Schema<ProjectileFrostEffect>& schema);

private:
    void Apply(GameObject& victim, const DamageInfo& info) override;

    // A factor and not a reduction: 0.25 slows more than 0.5.
    float moveSpeedMultiplier = 0.5f;
    float duration = 2;
};

class ProjectileStunEffect : public ProjectileEffect {
public:
    static void Describe(Schema<ProjectileStunEffect>& schema);

private:
    void Apply(GameObject& victim, const DamageInfo& info) override;

    float duration = 2;
    // Compared with a random roll at each hit; a higher value stuns more often.
    float stunChance = 0.3f;
};

}  // namespace Veldra
