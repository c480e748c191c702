#include "platform/behavior/behavior_tree.h"
#include "world/bosses/bubble_special_attack.h"
#include "world/creatures/enemy_damageable.h"
#include "world/creatures/enemy_health.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {

/// Makes the tower's boss cast its bubble as its health falls, and shields it while it does.
class TowerBossSpecialAttackController : public Component {
    using Self = TowerBossSpecialAttackController;

public:
    static void Describe(Schema<Self>& schema) {
        schema.Link(VELDRA_MEMBER(Self, behaviourTree)).Required();
        schema.Link(VELDRA_MEMBER(Self, bossHealth)).Required();
        schema.Field(VELDRA_MEMBER(Self, bubbleSpecialAttack)).Required();
        schema.Link(VELDRA_MEMBER(Self, enemyDamageable)).Required();
        schema.Field(VELDRA_MEMBER(Self, specialAttackHealthTriggers));
        schema.Method(VELDRA_MEMBER(Self, SpecialAttackStarted));
        schema.Method(VELDRA_MEMBER(Self, SpecialAttackReleased));
    }

private:
    void OnEnable() override {
        // The pool hands out the same body for every fight: a retry, or the tower after its reset, starts afresh.
        lastHealthTriggerIndex = -1;
        Listen(bossHealth->OnChanged, this, &Self::CheckHealth);
        Listen(bubbleSpecialAttack->OnAttackComplete, this, &Self::SpecialAttackComplete);
        // Burning can kill it, and the pool can take it back, in the middle of the attack.
        Listen(bossHealth->OnDeath, this, &Self::SpecialAttackComplete);
        SpecialAttackComplete();
    }

    void CheckHealth() {
        const int next = lastHealthTriggerIndex + 1;
        if (next >= std::ssize(specialAttackHealthTriggers) || bossHealth->IsEmpty()) return;
        if (specialAttackHealthTriggers[next] < bossHealth->Health() / bossHealth->FullHealth()) return;
        behaviourTree->SendEvent(TreeEvents::SpecialAttack);
        lastHealthTriggerIndex = next;
    }

    void SpecialAttackStarted() {
        enemyDamageable->SetEnabled(false);
        bubbleSpecialAttack->EnableBubble();
    }

    void SpecialAttackReleased() { bubbleSpecialAttack->ExplodeBubble(); }

    void SpecialAttackComplete() {
        bubbleSpecialAttack->DisableBubble();
        enemyDamageable->SetEnabled(true);
    }

    Ref<BehaviorTree> behaviourTree;
    Ref<EnemyHealth> bossHealth;
    Ref<BubbleSpecialAttack> bubbleSpecialAttack;
    Ref<EnemyDamageable> enemyDamageable;
    /// Fractions of its full health, from high to low.
    std::vector<float> specialAttackHealthTriggers;
    int lastHealthTriggerIndex = -1;
};

VELDRA_TYPE(TowerBossSpecialAttackController);

}  // namespace Veldra
