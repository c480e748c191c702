/*
 * Holds the current load and the number of capacity increases, and derives the capacity and the
 * overload state from them on demand, so these cannot disagree with their inputs.
 */
#pragma once

#include "platform/storage/saver.h"

namespace Veldra::Models {

struct ItemsWeightData {
    static void Describe(Schema<ItemsWeightData>& schema);

    int weightIncreasedTimes = 0;
};

/// What the player carries and can carry. Only the capacity bought is saved.
class ItemsWeightModel : public Saved<ItemsWeightData> {
public:
    static void Describe(Schema<ItemsWeightModel>& schema);

    float AllItemsWeight() const { return allItemsWeight; }
    void SetAllItemsWeight(float weight);
    float MaxItemsWeight() const;
    // The limit itself is still allowed: 100 of 100 is not overloaded, 100.5 is.
    bool IsInventoryOverloaded() const { return allItemsWeight > MaxItemsWeight(); }

    float IncreaseWeightStep() const { return increaseWeightStep; }
    int WeightIncreasedTimes() const { return data.weightIncreasedTimes; }
    void SetWeightIncreasedTimes(int times);
    // At the largest int the count stays where it is instead of overflowing.
    void IncreaseWeight() { SetWeightIncreasedTimes(SaturatingAdd(WeightIncreasedTimes(), 1)); }

    Event<> OnWeightChanged;
    Event<> OnMaxWeightChanged;

private:
    // Listeners compute from the capacity, so they are told here as well as after the setter.
    void OnApplied() override { OnMaxWeightChanged.Raise(); }

    float startMaxItemsWeight = 100;
    float increaseWeightStep = 15;
    // Not part of the described fields; it holds what was last passed to SetAllItemsWeight.
    float allItemsWeight = 0;
};

}  // namespace Veldra::Models
