#pragma once

#include "player/damage/target.h"

namespace Veldra {

class BehaviorTree;

/// A creature's kind and faction.
class TargetEnemy : public Target {
public:
    static void Describe(Schema<TargetEnemy>& schema);

    IHealth& Health() const override { return *health; }
    /// None for a creature without a mind.
    BehaviorTree* GetBehaviorTree() const;

protected:
    void OnEnable() override;

private:
    Ref<BehaviorTree> behaviorTree;
    Ref<IHealth> health;
};

}  // namespace Veldra
