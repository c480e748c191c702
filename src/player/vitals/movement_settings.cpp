/*
 * Registers the jump and fall damage models and tells the schema which members content data fills
 * in. Each Describe binds its model's private fields, so a tuned number reaches the getters
 * without a setter. Check then tests the fall heights against each other.
 */
#include "player/vitals/movement_settings.h"

namespace Veldra::Models {

VELDRA_MODEL(PlayerJumpModel, playerJumpModel);
VELDRA_MODEL(PlayerFallDamageModel, playerFallDamageModel);

// Both forces start at 0, a jump that goes nowhere, so both are marked required.
void PlayerJumpModel::Describe(Schema<PlayerJumpModel>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerJumpModel, normalJumpForce)).Required();
    schema.Field(VELDRA_MEMBER(PlayerJumpModel, increasedJumpForce)).Required();
}

void PlayerFallDamageModel::Describe(Schema<PlayerFallDamageModel>& schema) {
    schema.Field(VELDRA_MEMBER(PlayerFallDamageModel, minNormalDamageHeight));
    schema.Field(VELDRA_MEMBER(PlayerFallDamageModel, maxNormalDamageHeight));
    schema.Field(VELDRA_MEMBER(PlayerFallDamageModel, minIncreasedDamageHeight));
    schema.Field(VELDRA_MEMBER(PlayerFallDamageModel, maxIncreasedDamageHeight));
    schema.Field(VELDRA_MEMBER(PlayerFallDamageModel, waterNoDamageDepth));
    schema.Field(VELDRA_MEMBER(PlayerFallDamageModel, waterLayerMask));
    schema.Field(VELDRA_MEMBER(PlayerFallDamageModel, groundLayerMask));
}

void PlayerFallDamageModel::Check(ContentCheck& check) const {
    // Equal heights are refused too, so the span from first hurt to death is never zero: 4 and 12
    // pass, 5 and 5 do not. Both pairs are tested whichever is in use, and a pair left at its 0
    // defaults also fails.
    if (maxNormalDamageHeight <= minNormalDamageHeight || maxIncreasedDamageHeight <= minIncreasedDamageHeight) {
        check.Error(*this, "each maximum height must be above its minimum");
    }
}

}  // namespace Veldra::Models
