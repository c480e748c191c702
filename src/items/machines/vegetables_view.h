#pragma once

#include "items/machines/craft_machine.h"

namespace Veldra {

/// The growth stages of one vegetable.
struct VegetableViewData {
    struct ProgressViewData {
        static void Describe(Schema<ProgressViewData>& schema);

        /// The share of the batch at which the stage ends.
        float progress = 1;
        std::string viewTemplatePoolKey;
    };

    static void Describe(Schema<VegetableViewData>& schema);

    /// The last stage for a progress beyond all of them; empty without stages.
    std::string_view GetViewTemplatePoolKey(float progress) const;

    const CraftMachineRecipe* recipe = nullptr;
    /// In ascending order of progress.
    std::vector<ProgressViewData> datas;
};

/// One planting spot, which shows a model from the pool.
class VegetableSlot : public Component {
public:
    /// An empty key, or the one it shows, changes nothing.
    void ShowVegetable(std::string_view poolKey);
    void HideVegetable();
    bool IsHasVegetable() const { return static_cast<bool>(vegetable); }
    const std::string& ActivePoolKey() const { return activePoolKey; }

private:
    std::string activePoolKey;
    Ref<GameObject> vegetable;
};

/// Shows a garden bed's machine in the world: a ripe plant for each vegetable that waits, then the one that grows.
class VegetablesView : public Component {
public:
    static void Describe(Schema<VegetablesView>& schema);

private:
    void OnEnable() override;
    void Update() override;
    void Check(ContentCheck& check) const override;

    void ShowAll();
    size_t RipeCount() const;
    const CraftMachineRecipe* DisplayedRecipe() const;
    const VegetableViewData* StagesOf(const CraftMachineRecipe* recipe) const;

    Ref<CraftMachine> craftMachine;
    Ref<Inventory> resultInventory;
    std::vector<Ref<VegetableSlot>> vegetableSlots;
    std::vector<VegetableViewData> recipeVegetableViewDataDictionary;
    float updateCurrentCraftingVegetableTime = 1;
    double lastUpdateTime = 0;
};

}  // namespace Veldra
