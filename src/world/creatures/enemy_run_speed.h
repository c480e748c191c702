#pragma once

#include "platform/behavior/shared.h"
#include "platform/scene/component.h"

namespace Veldra {

class BehaviorTree;

/// Keeps a tree's "RunSpeed" at its first value times every multiplier in force.
class EnemyRunSpeedModificator : public Component {
public:
    static void Describe(Schema<EnemyRunSpeedModificator>& schema);

    void AddMultiplier(float multiplier);
    /// Takes out one equal multiplier, if there is one.
    void RemoveMultiplier(float multiplier);
    void ResetRunSpeed();

protected:
    void Awake() override;
    void OnDisable() override { ResetRunSpeed(); }

private:
    void Apply();

    Ref<BehaviorTree> behaviorTree;

    SharedFloat runSpeed;
    float originalRunSpeed = 0;
    std::vector<float> multipliers;
};

}  // namespace Veldra
