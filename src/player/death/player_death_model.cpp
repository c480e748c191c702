/*
 * Loads the price of dying from content, where only the restart position is required, and works
 * out the experience part of it.
 */
#include "player/death/player_death_model.h"

#include "player/leveling/leveling.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerDeathModel, playerDeathModel);

void PlayerDeathModel::Describe(Schema<PlayerDeathModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(PlayerDeathModel, restartPlayerPosition)).Required();
    schema.Field(VELDRA_MEMBER(PlayerDeathModel, experienceRelativePenalty));
    schema.Field(VELDRA_MEMBER(PlayerDeathModel, equipmentDurabilityRelativePenalty));
    schema.Field(VELDRA_MEMBER(PlayerDeathModel, resurectInvulnerabilityTime));
}

// With a share of 0.25 and a next level that asks 150, the result is 37, cut from 37.5; a player
// holding only 20 gets 20. Without a next level the penalty is 0.
int PlayerDeathModel::GetExperiencePenalty() const {
    const LevelingModel& leveling = *GameModels().levelingModel;
    const PlayerLevelInfo* next = leveling.TryGetNexLevelInfo();
    if (!next) return 0;
    const int share = TruncateToInt(experienceRelativePenalty * static_cast<float>(next->experience));
    return std::min(share, leveling.PlayerExperience());
}

}  // namespace Veldra::Models
