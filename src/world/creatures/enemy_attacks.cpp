/*
 * Delivers a creature's blows and shots when AttackTarget is called, with the target and range
 * held in its behaviour tree. Awake ties the shared variables to the tree, and CatAttackTarget
 * checks them at the moment of the attack. Melee damages the target directly. The ranged attacks
 * share Launch, which takes a projectile from the pool and asks the subclass for its velocity
 * through LaunchVelocity: an arc under gravity for the archer, a straight line for magic.
 */
#include "world/creatures/enemy_attacks.h"

#include "platform/behavior/behavior_tree.h"
#include "platform/scene/object_pool.h"
#include "player/damage/target.h"
#include "player/weapons/projectiles.h"
#include "world/creatures/enemy_sound.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {

void EnemyAttackBase::Describe(Schema<EnemyAttackBase>& schema) {
    schema.Field(VELDRA_MEMBER(EnemyAttackBase, attack));
    schema.Link(VELDRA_MEMBER(EnemyAttackBase, behaviorTree)).Required();
    schema.Link(VELDRA_MEMBER(EnemyAttackBase, ownTarget)).Required();
    schema.Method(VELDRA_MEMBER(EnemyAttackBase, AttackTarget));
}

bool EnemyAttackBase::CatAttackTarget() const { return targetObject.Value() != nullptr; }

void EnemyAttackBase::Awake() {
    targetObject = behaviorTree->GetVariable<Ref<GameObject>>(TreeVariables::TargetObject);
    attackRange = behaviorTree->GetVariable<float>(TreeVariables::AttackRange);
}

VELDRA_TYPE(EnemyMeleeAttack);

void EnemyMeleeAttack::AttackTarget() {
    if (!CatAttackTarget()) return;
    Target* victim = targetObject.Value()->GetComponent<Target>();
    if (victim) victim->Damageable().DoDamage({attack, ownTarget});
}

bool EnemyMeleeAttack::CatAttackTarget() const {
    // The base test comes first because the distance below needs a target. A tree without an
    // AttackRange variable makes every melee attack fail, while a target at exactly that range is
    // still hit.
    if (!EnemyAttackBase::CatAttackTarget() || !attackRange.IsBound()) return false;
    return Distance(Position(), targetObject.Value()->Position()) <= attackRange.Value();
}

void EnemyRangedAttack::Describe(Schema<EnemyRangedAttack>& schema) {
    schema.Base<EnemyAttackBase>();
    schema.Field(VELDRA_MEMBER(EnemyRangedAttack, shootPoint)).Required();
    schema.Field(VELDRA_MEMBER(EnemyRangedAttack, projectileVelocity));
    schema.Field(VELDRA_MEMBER(EnemyRangedAttack, targetOffsetY));
}

void EnemyRangedAttack::Launch(const DamagingProjectile& original) {
    const GameObject& victim = *targetObject.Value();
    const Target* target = victim.GetComponent<Target>();
    // Without a Target, an object at height 0 is aimed at height 1 by the default targetOffsetY;
    // from a shoot point at height 1.5, LaunchVelocity is then given a y of -0.5.
    const Vec3 aimPoint = victim.Position() + Axis::Up * (target ? target->TargetOffsetY() : targetOffsetY);

    const Vec3 origin = shootPoint->Position();
    GameObject& object = Engine::Get<ObjectPool>().Take(original.Owner(), {origin, Owner().Rotation()});
    DamagingProjectile& shot = *object.GetComponent<DamagingProjectile>();
    shot.Initialize(LaunchVelocity(aimPoint - origin), {}, &Owner(), nullptr, false, -Axis::Up);
    // A pooled projectile may have been fired by another creature before, so damage and attacker
    // are set at each launch.
    shot.SetDamageInfo({attack, ownTarget});
}

VELDRA_TYPE(EnemyArcherAttack);

void EnemyArcherAttack::Describe(Schema<EnemyArcherAttack>& schema) {
    schema.Base<EnemyRangedAttack>();
    schema.Field(VELDRA_MEMBER(EnemyArcherAttack, projectile)).Required();
    schema.Field(VELDRA_MEMBER(EnemyArcherAttack, projectileGravity));
    schema.Link(VELDRA_MEMBER(EnemyArcherAttack, enemySound));
    schema.Method(VELDRA_MEMBER(EnemyArcherAttack, PlayBowReleaseSound));
}

// Solves the trajectory equation for the tangent of the elevation; subtracting the root picks the
// flatter arc. With speed 8, gravity 5, distance 10 and height 0, demand is 2500 and spare 4096 -
// 2500 = 1596, so the result is atan2(24.05, 50), about 25.7 degrees. At distance 13 demand is
// 4225, spare is negative and there is no angle.
std::optional<float> EnemyArcherAttack::LaunchAngle(float speed, float distance, float height, float gravity) {
    const float speedSquared = speed * speed;
    const float demand = gravity * (gravity * distance * distance + 2 * height * speedSquared);
    const float spare = speedSquared * speedSquared - demand;
    if (spare < 0) return std::nullopt;
    return glm::degrees(std::atan2(speedSquared - std::sqrt(spare), gravity * distance));
}

void EnemyArcherAttack::AttackTarget() {
    if (!CatAttackTarget()) return;
    Launch(*projectile);
    PlayBowReleaseSound();
}

void EnemyArcherAttack::PlayBowReleaseSound() {
    if (enemySound) enemySound->PlaySound(EnemySoundID::BowRelease);
}

// Splits the way to the aim point into ground distance and height, solves for the elevation, then
// joins cosine along the ground and sine upwards, which keeps the speed at projectileVelocity. A
// target out of reach is still shot at, with a level arrow.
Vec3 EnemyArcherAttack::LaunchVelocity(Vec3 toAimPoint) const {
    const Vec3 level = Flat(toAimPoint);
    const auto angle = LaunchAngle(projectileVelocity, glm::length(level), toAimPoint.y, projectileGravity);
    const float elevation = glm::radians(angle.value_or(0));
    return (Normalized(level) * std::cos(elevation) + Axis::Up * std::sin(elevation)) * projectileVelocity;
}

VELDRA_TYPE(EnemyMagicAttack);

void EnemyMagicAttack::Describe(Schema<EnemyMagicAttack>& schema) {
    schema.Base<EnemyRangedAttack>();
    schema.Field(VELDRA_MEMBER(EnemyMagicAttack, projectile)).Required();
}

void EnemyMagicAttack::AttackTarget() {
    if (CatAttackTarget()) Launch(*projectile);
}

}  // namespace Veldra
