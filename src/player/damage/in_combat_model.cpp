/*
 * Keeps a flag that drops by itself: each call to the setter stamps the time, and `Update` clears
 * the flag once `combatResetTime` seconds pass without another.
 */
#include "player/damage/in_combat_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(InCombatModel, inCombatModel);

void InCombatModel::Describe(Schema<InCombatModel>& schema) {
    schema.Field(VELDRA_MEMBER(InCombatModel, combatResetTime));
}

void InCombatModel::SetPlayerIsInCombat(bool inCombat) {
    // Stamped even when the flag stays the same, so repeated reports extend the wait.
    inCombatSetTime = Time::Now();
    SetAndRaiseIfChanged(isPlayerInCombat, inCombat, IsPlayerInCombatChanged);
}

void InCombatModel::Update() {
    if (isPlayerInCombat && Time::Now() > inCombatSetTime + combatResetTime) SetPlayerIsInCombat(false);
}

}  // namespace Veldra::Models
