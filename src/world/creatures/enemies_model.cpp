/*
 * Passes each reported death on to listeners, and notes the unscaled time when the killer is the
 * player.
 */
#include "world/creatures/enemies_model.h"

#include "framework/models/models_holder.h"
#include "player/damage/target.h"

namespace Veldra::Models {

VELDRA_MODEL(EnemiesModel, enemiesModel);

void EnemiesModel::EnemyDeathFrom(Target* enemy, Target* killer) {
    // Listeners run before the time is noted, so they still read that of the previous kill.
    OnDeathFrom.Raise(enemy, killer);
    if (killer && killer->GetTargetID() == TargetID::Player) {
        lastEnemyDeathUnscaledTime = static_cast<float>(Time::Unscaled());
    }
}

}  // namespace Veldra::Models
