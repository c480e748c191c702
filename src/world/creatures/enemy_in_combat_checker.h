#pragma once

#include "platform/behavior/shared.h"
#include "platform/scene/component.h"

namespace Veldra {

class BehaviorTree;
class Target;

/// Keeps the player in combat for as long as the creature attacks the player's side.
class EnemyIsInCombatChecker : public Component {
public:
    static void Describe(Schema<EnemyIsInCombatChecker>& schema);

protected:
    void Start() override;
    void Update() override;

private:
    bool IsAttackingPlayer() const;

    Ref<BehaviorTree> behaviorTree;
    float checkPeriod = 1;

    Ref<Target> ownTarget;
    SharedGameObject targetObject;
    SharedBool attack;
    double lastCheckTime = 0;
};

}  // namespace Veldra
