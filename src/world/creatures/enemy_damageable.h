#pragma once

#include "framework/interaction/outline_target.h"
#include "player/damage/damage.h"

namespace Veldra {

class DamageMediator;
class EnemyHealth;
class EnemySound;

/// A body that is struck through the hit boxes below it, and outlined as a whole.
class CreatureDamageableBase : public Component, public IDamageable, public IOutlineTarget {
public:
    static void Describe(Schema<CreatureDamageableBase>& schema);

    float Armor() const { return armor; }
    void SetArmor(float value) { armor = value; }
    /// Switches the collider of every hit box.
    void SetMediatorsActive(bool isActive);

    int GetColor() const override { return outlineColor; }
    std::span<const Ref<MeshRenderer>> GetRenderers() const override { return renderers; }

    /// The damage taken, and the attacker or none.
    Event<float, Target*> OnTakeDamage;
    /// Follows `OnTakeDamage` for the hit that kills.
    Event<Target*> OnDeathFrom;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { OnDeactivate.Raise(*this); }

    /// Takes damage that armour has had its share of, and raises the events. True when it kills.
    bool Wound(IHealth& health, float damage, Target* attacker);

private:
    void TakeHitBoxHit(const DamageInfo& info);

    float armor = 0;
    int outlineColor = 1;
    /// Every renderer below the object, unless content lists them.
    std::vector<Ref<MeshRenderer>> renderers;

    std::vector<Ref<DamageMediator>> damageMediators;
    Ref<EnemySound> enemySound;
    /// One swing that touches several hit boxes counts once.
    std::optional<int64_t> lastHitStep;
};

/// Takes the hits on a creature, and reports its death.
class EnemyDamageable : public CreatureDamageableBase {
public:
    static void Describe(Schema<EnemyDamageable>& schema);

    void DoDamage(const DamageInfo& info) override;

private:
    Ref<EnemyHealth> enemyHealth;
    Ref<Target> enemyTarget;
};

}  // namespace Veldra
