#include "player/death/player_death_model.h"

#include "player/leveling/leveling.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerDeathModel, playerDeathModel);

void PlayerDeathModel::Describe(Schema<PlayerDeathModel>& schema) {
    schema.Base<Saved>();
    schema.Field("restartPlayerPosition", &PlayerDeathModel::restartPlayerPosition).Required();
    schema.Field("experienceRelativePenalty", &PlayerDeathModel::experienceRelativePenalty);
    schema.Field("equipmentDurabilityRelativePenalty", &PlayerDeathModel::equipmentDurabilityRelativePenalty);
    schema.Field("resurectInvulnerabilityTime", &PlayerDeathModel::resurectInvulnerabilityTime);
}

int PlayerDeathModel::GetExperiencePenalty() const {
    const LevelingModel& leveling = *GameModels().levelingModel;
    const PlayerLevelInfo* next = leveling.TryGetNexLevelInfo();
    if (!next) return 0;
    const int share = TruncateToInt(experienceRelativePenalty * static_cast<float>(next->experience));
    return std::min(share, leveling.PlayerExperience());
}

}  // namespace Veldra::Models
