/*
 * Times a cooldown from the last consumed item and tells listeners which item it was.
 */
#include "items/consume_item_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(ConsumeItemModel, consumeItemModel);

void ConsumeItemModel::Describe(Schema<ConsumeItemModel>& schema) {
    schema.Field(VELDRA_MEMBER(ConsumeItemModel, cooldownTime));
}

// Grows evenly: with a cooldownTime of 1, it gives 0.25 after a quarter of a second and 3 after
// three.
float ConsumeItemModel::CooldownProgression() const {
    return static_cast<float>((Time::Unscaled() - lastItemConsumeTime) / cooldownTime);
}

void ConsumeItemModel::ItemConsumed(const ItemDefinition& definition) {
    // Stamped before the event, so listeners already find the cooldown running.
    lastItemConsumeTime = Time::Unscaled();
    OnItemConsumed.Raise(definition);
}

}  // namespace Veldra::Models
