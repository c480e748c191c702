/*
 * Registers the model and describes its one field, the reach, which is 3 unless content sets
 * another value.
 */
#include "framework/interaction/interaction_cursors_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(InteractionCursorsModel, interactionCursorsModel);

void InteractionCursorsModel::Describe(Schema<InteractionCursorsModel>& schema) {
    schema.Field(VELDRA_MEMBER(InteractionCursorsModel, interactionDistance));
}

}  // namespace Veldra::Models
