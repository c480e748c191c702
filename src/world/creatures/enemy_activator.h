#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class Animator;
class BehaviorTree;
class EnemyHealth;
class NavMeshAgent;

/// Brings a pooled creature to life, and puts it to rest again.
class EnemyActivator : public Component {
public:
    static void Describe(Schema<EnemyActivator>& schema);

    /// Each may be none.
    NavMeshAgent* GetNavMeshAgent() const;
    BehaviorTree* GetBehaviorTree() const;
    EnemyHealth* GetEnemyHealth() const;
    Animator* GetAnimator() const;

    void Activate();
    void Deactivate();
    void StopNavMesh();

private:
    Ref<NavMeshAgent> navMeshAgent;
    Ref<BehaviorTree> behaviorTree;
    Ref<EnemyHealth> enemyHealth;
    Ref<Animator> animator;
};

}  // namespace Veldra
