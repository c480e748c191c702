#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class Animator;
class BehaviorTree;
class EnemyHealth;
class NavMeshAgent;

/// Brings a pooled creature to life, and puts it to rest again.
class CreatureActivatorBase : public Component {
public:
    static void Describe(Schema<CreatureActivatorBase>& schema);

    /// Each may be none.
    NavMeshAgent* GetNavMeshAgent() const;
    BehaviorTree* GetBehaviorTree() const;
    Animator* GetAnimator() const;

    virtual void Activate();
    virtual void Deactivate();
    void StopNavMesh();

private:
    Ref<NavMeshAgent> navMeshAgent;
    Ref<BehaviorTree> behaviorTree;
    Ref<Animator> animator;
};

/// A wild creature starts each life at full health.
class EnemyActivator : public CreatureActivatorBase {
public:
    static void Describe(Schema<EnemyActivator>& schema);

    /// May be none.
    EnemyHealth* GetEnemyHealth() const;

    void Activate() override;

private:
    Ref<EnemyHealth> enemyHealth;
};

}  // namespace Veldra
