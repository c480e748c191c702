#pragma once

#include "platform/behavior/shared.h"
#include "platform/scene/component.h"

namespace Veldra {

class ArrowProjectile;
class BehaviorTree;
class DamagingProjectile;
class EnemySound;
class MyMagicProjectile;
class Target;

/// Delivers a creature's blow. The tree chooses the target and plays the animation, whose event calls `AttackTarget`.
class EnemyAttackBase : public Component {
public:
    static void Describe(Schema<EnemyAttackBase>& schema);

    virtual void AttackTarget() = 0;
    /// Whether an attack would be delivered now.
    virtual bool CatAttackTarget() const;

protected:
    void Awake() override;

    float attack = 5;
    Ref<BehaviorTree> behaviorTree;
    Ref<Target> ownTarget;

    SharedGameObject targetObject;
    SharedFloat attackRange;
};

/// A bite or a blow, which misses a target that has stepped out of "AttackRange".
class EnemyMeleeAttack : public EnemyAttackBase {
public:
    void AttackTarget() override;
    bool CatAttackTarget() const override;
};

/// Base of the attacks that launch a projectile at where the target stands now.
class EnemyRangedAttack : public EnemyAttackBase {
public:
    static void Describe(Schema<EnemyRangedAttack>& schema);

protected:
    /// `toAimPoint` leads from the shoot point.
    virtual Vec3 LaunchVelocity(Vec3 toAimPoint) const = 0;
    /// Needs a target.
    void Launch(const DamagingProjectile& original);

    float projectileVelocity = 8;

private:
    Ref<GameObject> shootPoint;
    /// The height to aim at on an object without a `Target`.
    float targetOffsetY = 1;
};

class EnemyArcherAttack : public EnemyRangedAttack {
public:
    static void Describe(Schema<EnemyArcherAttack>& schema);

    /// The flatter of the two elevations, in degrees, that carry a shot to a point; nothing when it is out of reach.
    static std::optional<float> LaunchAngle(float speed, float distance, float height, float gravity);

    void AttackTarget() override;
    void PlayBowReleaseSound();

private:
    Vec3 LaunchVelocity(Vec3 toAimPoint) const override;

    Template<ArrowProjectile> projectile;
    /// Must equal the arrow's own gravity for the aim to hold.
    float projectileGravity = 5;
    Ref<EnemySound> enemySound;
};

class EnemyMagicAttack : public EnemyRangedAttack {
public:
    static void Describe(Schema<EnemyMagicAttack>& schema);

    void AttackTarget() override;

private:
    Vec3 LaunchVelocity(Vec3 toAimPoint) const override { return Normalized(toAimPoint) * projectileVelocity; }

    Template<MyMagicProjectile> projectile;
};

}  // namespace Veldra
