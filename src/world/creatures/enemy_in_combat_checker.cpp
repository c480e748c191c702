/*
 * Polls a behavior tree at intervals and reports combat while the tree attacks something in the
 * player's group. Start must run first, since it binds the tree variables and the creature's own
 * target that each check reads. This component only ever sets the combat flag to true and never
 * clears it.
 */
#include "world/creatures/enemy_in_combat_checker.h"

#include "framework/models/models_holder.h"
#include "platform/behavior/behavior_tree.h"
#include "player/damage/in_combat_model.h"
#include "player/damage/target.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {

VELDRA_TYPE(EnemyIsInCombatChecker);

void EnemyIsInCombatChecker::Describe(Schema<EnemyIsInCombatChecker>& schema) {
    schema.Link(VELDRA_MEMBER(EnemyIsInCombatChecker, behaviorTree)).Required();
    schema.Field(VELDRA_MEMBER(EnemyIsInCombatChecker, checkPeriod));
}

void EnemyIsInCombatChecker::Start() {
    ownTarget = GetComponent<Target>();
    targetObject = behaviorTree->GetVariable<Ref<GameObject>>(TreeVariables::TargetObject);
    attack = behaviorTree->GetVariable<bool>(TreeVariables::Attack);
    // By chance, so that creatures do not all check in one frame.
    lastCheckTime = Time::Now() + Random().Range(0.0f, checkPeriod);
}

void EnemyIsInCombatChecker::Update() {
    // Start puts the last check up to one period ahead, so the first one comes one to two periods
    // later: started at 10 with a draw of 0.4 and a period of 1, it waits until after 11.4.
    if (Time::Now() <= lastCheckTime + checkPeriod) return;
    lastCheckTime = Time::Now();
    if (IsAttackingPlayer()) GameModels().inCombatModel->SetPlayerIsInCombat(true);
}

bool EnemyIsInCombatChecker::IsAttackingPlayer() const {
    // A dead creature is ruled out first, whatever its tree variables still hold.
    if (ownTarget->Health().IsEmpty() || !attack.Value() || !targetObject.Value()) return false;
    const Target* victim = targetObject.Value()->GetComponent<Target>();
    return victim && victim->GetGroupID() == GroupID::Player;
}

}  // namespace Veldra
