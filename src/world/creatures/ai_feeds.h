#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class Animator;
class BehaviorTree;
class EnemyDamageable;
class EnemyHealth;
class NavMeshAgent;
class Target;
}  // namespace Veldra

// What tells a creature's tree and animator about its body.
namespace Veldra::AI {

/// Sends the tree "Death" and "TakeDamage".
class BehaviorTreeEvents : public Component {
public:
    static void Describe(Schema<BehaviorTreeEvents>& schema);

protected:
    void OnEnable() override;

private:
    void SendDeath();
    void SendTakeDamage(float damage, Target* attacker);

    Ref<EnemyHealth> enemyHealth;
    Ref<EnemyDamageable> enemyDamageable;
    Ref<BehaviorTree> behaviourTree;
};

/// Sends "Help" to the trees of friendly creatures nearby whenever this one is hit.
class CallForHelp : public Component {
public:
    static void Describe(Schema<CallForHelp>& schema);

    /// For content to call: sends its own tree "Death".
    void OnDeath();

protected:
    void OnEnable() override;

private:
    void CallFriends(float damage, Target* attacker);

    Ref<EnemyDamageable> enemyDamageable;
    Ref<BehaviorTree> behaviourTree;
    Ref<Target> target;
    float radius = 0;
};

/// Holds the animator's "GetHit" for one frame after every hit.
class HitAnimation : public Component {
public:
    static void Describe(Schema<HitAnimation>& schema);

protected:
    void OnEnable() override;

private:
    void Flinch() { StartRoutine(HoldTrigger()); }
    Routine HoldTrigger();

    Ref<EnemyDamageable> enemyDamageable;
    Ref<Animator> animator;
};

/// Eases the animator's "Speed" towards that of the navigation agent.
class MoveSpeedAnimation : public Component {
public:
    static void Describe(Schema<MoveSpeedAnimation>& schema);

protected:
    void Update() override;
    void OnDisable() override { speed = 0; }

private:
    Ref<NavMeshAgent> navMeshAgent;
    Ref<Animator> animator;
    /// The share of the gap that one frame closes.
    float lerpSpeed = 0.1f;

    float speed = 0;
};

}  // namespace Veldra::AI
