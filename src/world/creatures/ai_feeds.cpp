/*
 * Carries what happens to a creature's body into its behaviour tree and its animator. Three of the
 * components subscribe in OnEnable to damage or death events and pass them on: to the creature's
 * own tree, to the trees of friends nearby, or as a short animator trigger. The fourth reads the
 * navigation agent every frame and smooths its speed for the animator. None of them changes health
 * or decides what the creature does next.
 */
#include "world/creatures/ai_feeds.h"

#include "framework/models/models_holder.h"
#include "platform/animation/animator.h"
#include "platform/behavior/behavior_tree.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "world/creatures/enemy_damageable.h"
#include "world/creatures/enemy_health.h"
#include "world/creatures/target_enemy.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra::AI {

VELDRA_TYPE(BehaviorTreeEvents);

void BehaviorTreeEvents::Describe(Schema<BehaviorTreeEvents>& schema) {
    schema.Link(VELDRA_MEMBER(BehaviorTreeEvents, enemyHealth)).Required();
    schema.Link(VELDRA_MEMBER(BehaviorTreeEvents, enemyDamageable)).Required();
    schema.Link(VELDRA_MEMBER(BehaviorTreeEvents, behaviourTree)).Required();
}

void BehaviorTreeEvents::OnEnable() {
    Listen(enemyHealth->OnDeath, this, &BehaviorTreeEvents::SendDeath);
    Listen(enemyDamageable->OnTakeDamage, this, &BehaviorTreeEvents::SendTakeDamage);
}

void BehaviorTreeEvents::SendDeath() { behaviourTree->SendEvent(TreeEvents::Death); }

void BehaviorTreeEvents::SendTakeDamage(float, Target* attacker) {
    // The event carries the attacker's object and Target, so a hit without an attacker sends
    // nothing.
    if (attacker) behaviourTree->SendEvent(TreeEvents::TakeDamage, &attacker->Owner(), attacker);
}

VELDRA_TYPE(CallForHelp);

void CallForHelp::Describe(Schema<CallForHelp>& schema) {
    schema.Link(VELDRA_MEMBER(CallForHelp, enemyDamageable)).Required();
    schema.Link(VELDRA_MEMBER(CallForHelp, behaviourTree)).Required();
    schema.Link(VELDRA_MEMBER(CallForHelp, target)).Required();
    schema.Field(VELDRA_MEMBER(CallForHelp, radius));
    schema.Method(VELDRA_MEMBER(CallForHelp, OnDeath));
}

void CallForHelp::OnDeath() { behaviourTree->SendEvent(TreeEvents::Death); }

void CallForHelp::OnEnable() { Listen(enemyDamageable->OnTakeDamage, this, &CallForHelp::CallFriends); }

// Runs for the killing blow too, since CreatureDamageableBase::Wound raises OnTakeDamage before it
// tests whether health is empty. What the friends are told is the attacker, not the victim.
void CallForHelp::CallFriends(float, Target* attacker) {
    if (!attacker) return;
    const Models::AITargetGoupsModel& groups = *GameModels().aiTargetGoupsModel;
    for (Target* other : GameModels().targetsModel->ActiveTargets()) {
        const auto* creature = dynamic_cast<TargetEnemy*>(other);
        // Passes over targets that are not creatures, this creature itself, and creatures without
        // a tree to send to.
        if (!creature || target == other || !creature->GetBehaviorTree()) continue;
        if (groups.GetRelation(target->GetGroupID(), creature->GetGroupID()) != Relation::Friendly) continue;
        // Squared lengths spare a square root. With radius 10, a friend 9 away gives 81 against
        // 100 and is called, while one exactly 10 away is not; with the default radius of 0 nobody
        // is.
        if (SqrDistance(Position(), creature->Position()) >= radius * radius) continue;
        creature->GetBehaviorTree()->SendEvent(TreeEvents::Help, &attacker->Owner(), attacker);
    }
}

VELDRA_TYPE(HitAnimation);

void HitAnimation::Describe(Schema<HitAnimation>& schema) {
    schema.Link(VELDRA_MEMBER(HitAnimation, enemyDamageable)).Required();
    schema.Link(VELDRA_MEMBER(HitAnimation, animator)).Required();
}

void HitAnimation::OnEnable() { Listen(enemyDamageable->OnTakeDamage, this, &HitAnimation::Flinch); }

Routine HitAnimation::HoldTrigger() {
    const std::string trigger = "GetHit";
    animator->SetTrigger(trigger);
    co_await NextFrame();
    // A blow struck by another animator's event comes after this one has had its turn, so it needs this frame's too.
    co_await EndOfFrame();
    // A trigger that no transition has used by now is withdrawn, so that the creature does not
    // flinch long after the blow.
    animator->ResetTrigger(trigger);
}

VELDRA_TYPE(MoveSpeedAnimation);

void MoveSpeedAnimation::Describe(Schema<MoveSpeedAnimation>& schema) {
    schema.Link(VELDRA_MEMBER(MoveSpeedAnimation, navMeshAgent)).Required();
    schema.Link(VELDRA_MEMBER(MoveSpeedAnimation, animator)).Required();
    schema.Field(VELDRA_MEMBER(MoveSpeedAnimation, lerpSpeed));
}

void MoveSpeedAnimation::Update() {
    const float agentSpeed = glm::length(navMeshAgent->Velocity());
    if (speed == agentSpeed) return;
    // With lerpSpeed 0.1 and an agent that goes from rest to 4, the first three frames give 0.4,
    // 0.76 and 1.084, so the animation does not jump.
    speed = Lerp(speed, agentSpeed, lerpSpeed);
    animator->SetFloat("Speed", speed);
}

}  // namespace Veldra::AI
