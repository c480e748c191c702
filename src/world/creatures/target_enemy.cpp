/*
 * Supplies a creature's health and behavior tree to the targeting code.
 */
#include "world/creatures/target_enemy.h"

#include "platform/behavior/behavior_tree.h"

namespace Veldra {

VELDRA_TYPE(TargetEnemy);

void TargetEnemy::Describe(Schema<TargetEnemy>& schema) {
    schema.Base<Target>();
    schema.Link(VELDRA_MEMBER(TargetEnemy, behaviorTree));
}

BehaviorTree* TargetEnemy::GetBehaviorTree() const { return behaviorTree; }

void TargetEnemy::OnEnable() {
    // Found before the base is enabled, because Health() dereferences it.
    health = Owner().GetComponentInChildren<IHealth>();
    Target::OnEnable();
}

}  // namespace Veldra
