#include "player/vitals/movement_settings.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerJumpModel, playerJumpModel);
VELDRA_MODEL(PlayerFallDamageModel, playerFallDamageModel);

void PlayerJumpModel::Describe(Schema<PlayerJumpModel>& schema) {
    schema.Field("normalJumpForce", &PlayerJumpModel::normalJumpForce).Required();
    schema.Field("increasedJumpForce", &PlayerJumpModel::increasedJumpForce).Required();
}

void PlayerFallDamageModel::Describe(Schema<PlayerFallDamageModel>& schema) {
    schema.Field("minNormalDamageHeight", &PlayerFallDamageModel::minNormalDamageHeight);
    schema.Field("maxNormalDamageHeight", &PlayerFallDamageModel::maxNormalDamageHeight);
    schema.Field("minIncreasedDamageHeight", &PlayerFallDamageModel::minIncreasedDamageHeight);
    schema.Field("maxIncreasedDamageHeight", &PlayerFallDamageModel::maxIncreasedDamageHeight);
    schema.Field("waterNoDamageDepth", &PlayerFallDamageModel::waterNoDamageDepth);
    schema.Field("waterLayerMask", &PlayerFallDamageModel::waterLayerMask);
    schema.Field("groundLayerMask", &PlayerFallDamageModel::groundLayerMask);
}

void PlayerFallDamageModel::Check(ContentCheck& check) const {
    if (maxNormalDamageHeight <= minNormalDamageHeight || maxIncreasedDamageHeight <= minIncreasedDamageHeight) {
        check.Error(*this, "each maximum height must be above its minimum");
    }
}

}  // namespace Veldra::Models
