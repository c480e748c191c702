/*
 * Registers the model and describes its interaction distance, the reach used for objects that can
 * be interacted with.
 */
#include "player/interaction/interaction_cursors_model.h"

namespace Veldra::Models {

VELDRA_TYPE(InteractionCursorsModel);

void InteractionCursorsModel::Describe(Schema<InteractionCursorsModel>& schema) {
    schema.Field("interactionDistance", &InteractionCursorsModel::interactionDistance);
}

}  // namespace Veldra::Models
