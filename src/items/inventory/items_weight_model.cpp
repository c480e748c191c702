/*
 * Computes the capacity from the number of increases bought, and raises the model's events when
 * the weight or that number changes. The start capacity and the step are content fields of the
 * model, while the number of increases belongs to the separate data struct.
 */
#include "items/inventory/items_weight_model.h"

#include <utility>

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(ItemsWeightModel, itemsWeightModel);

void ItemsWeightData::Describe(Schema<ItemsWeightData>& schema) {
    schema.Field(VELDRA_MEMBER(ItemsWeightData, weightIncreasedTimes));
}

void ItemsWeightModel::Describe(Schema<ItemsWeightModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(ItemsWeightModel, startMaxItemsWeight));
    schema.Field(VELDRA_MEMBER(ItemsWeightModel, increaseWeightStep));
}

void ItemsWeightModel::SetAllItemsWeight(float weight) {
    SetAndRaiseIfChanged(allItemsWeight, weight, OnWeightChanged);
}

// With the default values, two increases give 100 + 15 * 2 = 130. Since this is computed on each
// call, a change of the start or step also applies to increases already bought.
float ItemsWeightModel::MaxItemsWeight() const {
    return startMaxItemsWeight + increaseWeightStep * static_cast<float>(WeightIncreasedTimes());
}

void ItemsWeightModel::SetWeightIncreasedTimes(int times) {
    SetAndRaiseIfChanged(data.weightIncreasedTimes, times, OnMaxWeightChanged);
}

}  // namespace Veldra::Models
