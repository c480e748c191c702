/*
 * Scales a tree's run speed by a list of multipliers. Awake must run before any change, because it
 * captures the base speed that each later result is computed from.
 */
#include "world/creatures/enemy_run_speed.h"

#include <numeric>

#include "platform/behavior/behavior_tree.h"
#include "world/creatures/tree_vocabulary.h"

namespace Veldra {

VELDRA_TYPE(EnemyRunSpeedModificator);

void EnemyRunSpeedModificator::Describe(Schema<EnemyRunSpeedModificator>& schema) {
    schema.Link(VELDRA_MEMBER(EnemyRunSpeedModificator, behaviorTree)).Required();
}

void EnemyRunSpeedModificator::AddMultiplier(float multiplier) {
    multipliers.push_back(multiplier);
    Apply();
}

void EnemyRunSpeedModificator::RemoveMultiplier(float multiplier) {
    // Compares floats exactly, so callers must pass the very value they added.
    const auto found = std::ranges::find(multipliers, multiplier);
    if (found == multipliers.end()) return;
    multipliers.erase(found);
    Apply();
}

void EnemyRunSpeedModificator::ResetRunSpeed() {
    multipliers.clear();
    Apply();
}

void EnemyRunSpeedModificator::Awake() {
    runSpeed = behaviorTree->GetVariable<float>(TreeVariables::RunSpeed);
    originalRunSpeed = runSpeed.Value();
}

void EnemyRunSpeedModificator::Apply() {
    // Starts again from the base instead of dividing a factor out, so rounding errors do not build
    // up. A base of 4 with 0.5 twice gives 1, and an empty list gives 4 again.
    runSpeed.SetValue(std::accumulate(multipliers.begin(), multipliers.end(), originalRunSpeed, std::multiplies{}));
}

}  // namespace Veldra
