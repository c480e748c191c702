/*
 * Registers the review prompt's model and describes its fields: the rated flag and the last asked
 * level belong to the saved record, while the link, levels and delay are fields of the model
 * itself.
 */
#include "monetization/prompts/rate_game_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(RateGameModel, rateGameModel);

void RateGameData::Describe(Schema<RateGameData>& schema) {
    schema.Field(VELDRA_MEMBER(RateGameData, gameRated));
    schema.Field(VELDRA_MEMBER(RateGameData, playerLevelWhenLastRateMessage));
}

void RateGameModel::Describe(Schema<RateGameModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(RateGameModel, googlePlayLink));
    schema.Field(VELDRA_MEMBER(RateGameModel, playerLevelsShowMessage));
    schema.Field(VELDRA_MEMBER(RateGameModel, showMessageDelay));
}

}  // namespace Veldra::Models
