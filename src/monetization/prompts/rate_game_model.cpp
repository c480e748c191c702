#include "monetization/prompts/rate_game_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(RateGameModel, rateGameModel);

void RateGameData::Describe(Schema<RateGameData>& schema) {
    schema.Field("gameRated", &RateGameData::gameRated);
    schema.Field("playerLevelWhenLastRateMessage", &RateGameData::playerLevelWhenLastRateMessage);
}

void RateGameModel::Describe(Schema<RateGameModel>& schema) {
    schema.Base<Saved>();
    schema.Field("googlePlayLink", &RateGameModel::googlePlayLink);
    schema.Field("playerLevelsShowMessage", &RateGameModel::playerLevelsShowMessage);
    schema.Field("showMessageDelay", &RateGameModel::showMessageDelay);
}

}  // namespace Veldra::Models
