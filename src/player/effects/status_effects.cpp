/*
 * Runs three effects from start to undoing. The burn counts its ticks in `Update`, while the
 * slowdown and the stun change the creature and start a routine that restores it. Their stop
 * methods cancel that routine, undo the change and forget what was changed, and they serve for a
 * new start, for the timeout and for disabling alike.
 */
#include "player/effects/status_effects.h"

#include "platform/behavior/behavior_tree.h"
#include "player/damage/target.h"
#include "world/creatures/enemy_run_speed.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {

void BurnDamage::StartBurn(float newDamagePerTick, float newTickTime, int ticks, Target* attacker) {
    damagePerTick = newDamagePerTick;
    tickTime = newTickTime;
    currentTicks = ticks;
    fromTarget = attacker;
    lastTickTime = Time::Now();
    // The damageable must be on this very object, while the `Target` is looked up through its
    // parents. Without a damageable the burn stays idle.
    damageable = GetComponent<IDamageable>();
    target = Owner().GetComponentInParent<Target>();
    isBurning = damageable != nullptr;
}

void BurnDamage::Update() {
    if (!isBurning) return;
    if (target && target->Health().IsEmpty()) return Destroy(this);
    if (Time::Now() - lastTickTime < tickTime) return;
    // Counted from now and not from the moment the tick was due, so a long frame delays later
    // ticks instead of bunching them.
    lastTickTime = Time::Now();
    damageable->DoDamage({damagePerTick, fromTarget});
    if (--currentTicks <= 0) Destroy(this);
}

void FrostSlowDown::StartSlowDown(float multiplier, float duration) {
    // Must come before `runSpeedMultiplier` is overwritten, because the old value is needed to
    // take the old multiplier back.
    StopSlowDown();
    if (!IsActiveAndEnabled()) return;
    runSpeedMultiplier = multiplier;
    enemyRunSpeedModificator = Owner().GetComponentInParent<EnemyRunSpeedModificator>();
    if (enemyRunSpeedModificator) enemyRunSpeedModificator->AddMultiplier(multiplier);
    StartRoutine(StopAfter(duration));
}

void FrostSlowDown::StopSlowDown() {
    StopAllRoutines();
    if (enemyRunSpeedModificator) enemyRunSpeedModificator->RemoveMultiplier(runSpeedMultiplier);
    enemyRunSpeedModificator = nullptr;
}

Routine FrostSlowDown::StopAfter(float duration) {
    co_await Seconds(duration);
    StopSlowDown();
}

void Stun::StartStun(float duration) {
    FinishStun();
    BehaviorTree* tree = Owner().GetComponentInParent<BehaviorTree>();
    if (!tree || !IsActiveAndEnabled()) return;
    stuned = tree->GetVariable<bool>(TreeVariables::Stuned);
    stuned.SetValue(true);
    StartRoutine(FinishAfter(duration));
}

void Stun::FinishStun() {
    StopAllRoutines();
    stuned.SetValue(false);
    // Unbound so that a later stop, such as the one on disabling, doesn't write to the tree again.
    stuned = {};
}

Routine Stun::FinishAfter(float duration) {
    co_await Seconds(duration);
    FinishStun();
}

}  // namespace Veldra
