/*
 * Switches a creature's navigation agent and behaviour tree on for a new life, and off when it is
 * put away. EnemyActivator adds a health reset to the switching on. StopNavMesh stands apart from
 * both: it halts the creature but leaves its components enabled, which is how the spawners use it
 * on death.
 */
#include "world/creatures/enemy_activator.h"

#include "platform/animation/animator.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "world/creatures/enemy_health.h"

namespace Veldra {

void CreatureActivatorBase::Describe(Schema<CreatureActivatorBase>& schema) {
    // None of these links is Required, so each method tests a part before using it.
    schema.Link(VELDRA_MEMBER(CreatureActivatorBase, navMeshAgent));
    schema.Link(VELDRA_MEMBER(CreatureActivatorBase, behaviorTree));
    schema.Link(VELDRA_MEMBER(CreatureActivatorBase, animator));
    schema.Method(VELDRA_MEMBER(CreatureActivatorBase, Activate));
    schema.Method(VELDRA_MEMBER(CreatureActivatorBase, StopNavMesh));
}

NavMeshAgent* CreatureActivatorBase::GetNavMeshAgent() const { return navMeshAgent; }
BehaviorTree* CreatureActivatorBase::GetBehaviorTree() const { return behaviorTree; }
Animator* CreatureActivatorBase::GetAnimator() const { return animator; }

void CreatureActivatorBase::Activate() {
    if (navMeshAgent) navMeshAgent->SetEnabled(true);
    if (behaviorTree) behaviorTree->SetEnabled(true);
}

void CreatureActivatorBase::Deactivate() {
    // The tree goes off before the agent and comes on after it in Activate, so that it does not
    // run while the agent it may steer is disabled.
    if (behaviorTree) behaviorTree->SetEnabled(false);
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    if (!animator) return;
    // Rebind returns the animator to its starting state and Advance(0) evaluates it with no time
    // passing, so that a creature that died does not begin its next life in its death pose.
    animator->Rebind();
    animator->Advance(0);
}

void CreatureActivatorBase::StopNavMesh() {
    if (!navMeshAgent) return;
    navMeshAgent->SetDestination(navMeshAgent->Position());
    navMeshAgent->SetIsStopped(true);
}

VELDRA_TYPE(EnemyActivator);

void EnemyActivator::Describe(Schema<EnemyActivator>& schema) {
    schema.Base<CreatureActivatorBase>();
    schema.Link(VELDRA_MEMBER(EnemyActivator, enemyHealth));
}

EnemyHealth* EnemyActivator::GetEnemyHealth() const { return enemyHealth; }

void EnemyActivator::Activate() {
    CreatureActivatorBase::Activate();
    if (enemyHealth) enemyHealth->ResetHealth();
}

}  // namespace Veldra
