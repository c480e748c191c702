#include "world/creatures/enemy_activator.h"

#include "platform/animation/animator.h"
#include "platform/behaviour/behavior_tree.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "world/creatures/enemy_health.h"

namespace Veldra {

VELDRA_TYPE(EnemyActivator);

void EnemyActivator::Describe(Schema<EnemyActivator>& schema) {
    schema.Link("navMeshAgent", &EnemyActivator::navMeshAgent);
    schema.Link("behaviorTree", &EnemyActivator::behaviorTree);
    schema.Link("enemyHealth", &EnemyActivator::enemyHealth);
    schema.Link("animator", &EnemyActivator::animator);
    schema.Method("Activate", &EnemyActivator::Activate);
    schema.Method("StopNavMesh", &EnemyActivator::StopNavMesh);
}

NavMeshAgent* EnemyActivator::GetNavMeshAgent() const { return navMeshAgent; }
BehaviorTree* EnemyActivator::GetBehaviorTree() const { return behaviorTree; }
EnemyHealth* EnemyActivator::GetEnemyHealth() const { return enemyHealth; }
Animator* EnemyActivator::GetAnimator() const { return animator; }

void EnemyActivator::Activate() {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (behaviorTree) behaviorTree->SetEnabled(true);
    if (enemyHealth) enemyHealth->ResetHealth();
}

void EnemyActivator::Deactivate() {
    if (behaviorTree) behaviorTree->SetEnabled(false);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    if (!animator) return;
    animator->Rebind();
    animator->Advance(0);
}

void EnemyActivator::StopNavMesh() {
    if (!navMeshAgent) return;
    navMeshAgent->SetDestination(navMeshAgent->Position());
    navMeshAgent->SetIsStopped(true);
}

}  // namespace Veldra
