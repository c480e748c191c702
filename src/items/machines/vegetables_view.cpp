/*
 * Draws a machine's output as plants in a row of slots. The amount in the result inventory decides
 * how many slots are ripe, and the next slot shows the running batch at its current stage. Machine
 * and inventory events redraw all slots through ShowAll, while Update refreshes just the growing
 * one at intervals. Each slot takes its model from the object pool and gives it back when the
 * model changes.
 */
#include "items/machines/vegetables_view.h"

#include "platform/scene/object_pool.h"

namespace Veldra {

VELDRA_TYPE(VegetableSlot);
VELDRA_TYPE(VegetablesView);

void VegetableViewData::ProgressViewData::Describe(Schema<ProgressViewData>& schema) {
    schema.Field(VELDRA_MEMBER(ProgressViewData, progress));
    schema.Field(VELDRA_MEMBER(ProgressViewData, viewTemplatePoolKey)).Required();
}

void VegetableViewData::Describe(Schema<VegetableViewData>& schema) {
    schema.Field(VELDRA_MEMBER(VegetableViewData, recipe)).Required();
    schema.Field(VELDRA_MEMBER(VegetableViewData, datas));
}

// Picks the first stage that ends at or after the progress. With stages ending at 0.25, 0.5 and 1,
// a progress of 0.3 gives the second, and 1.5 after a boost gives the last. The returned view
// points into the stage's own string.
std::string_view VegetableViewData::GetViewTemplatePoolKey(float progress) const {
    if (datas.empty()) return {};
    const auto stage = std::ranges::find_if(datas, [=](const auto& entry) { return entry.progress >= progress; });
    return (stage == datas.end() ? datas.back() : *stage).viewTemplatePoolKey;
}

void VegetableSlot::ShowVegetable(std::string_view poolKey) {
    // Redraws come often with an unchanged key, and this keeps the model in place instead of
    // swapping it for an equal one.
    if (poolKey.empty() || poolKey == activePoolKey) return;
    // Must precede setting the key, because hiding clears it.
    HideVegetable();
    activePoolKey = poolKey;
    vegetable = Engine::Get<ObjectPool>().Take(poolKey, {Position(), Owner().Rotation(), &Owner()});
}

void VegetableSlot::HideVegetable() {
    activePoolKey.clear();
    if (vegetable) Engine::Get<ObjectPool>().Return(*vegetable);
    // Forgetting the returned model keeps a second hide from returning it again.
    vegetable = nullptr;
}

void VegetablesView::Describe(Schema<VegetablesView>& schema) {
    schema.Link(VELDRA_MEMBER(VegetablesView, craftMachine)).Required();
    schema.Field(VELDRA_MEMBER(VegetablesView, resultInventory)).Required();
    schema.Field(VELDRA_MEMBER(VegetablesView, vegetableSlots)).Required();
    schema.Field(VELDRA_MEMBER(VegetablesView, recipeVegetableViewDataDictionary));
    schema.Field(VELDRA_MEMBER(VegetablesView, updateCurrentCraftingVegetableTime));
}

// Reports a misspelt template name during the content check, before a plant reaches that stage in
// play.
void VegetablesView::Check(ContentCheck& check) const {
    for (const VegetableViewData& stages : recipeVegetableViewDataDictionary) {
        for (const auto& stage : stages.datas) {
            if (!check.GetContent().Find<TemplateAsset>(stage.viewTemplatePoolKey))
                check.Error(*this, fmt::format("no template named \"{}\"", stage.viewTemplatePoolKey));
        }
    }
}

void VegetablesView::OnEnable() {
    Listen(craftMachine->OnCraftProcessChanged, this, &VegetablesView::ShowAll);
    Listen(resultInventory->MainItemCollection().OnUpdate, this, &VegetablesView::ShowAll);
    ShowAll();
}

void VegetablesView::Update() {
    // Unscaled time matches the machine's own countdown, so growth stays visible while the game is
    // paused.
    if (Time::Unscaled() - lastUpdateTime <= updateCurrentCraftingVegetableTime) return;
    lastUpdateTime = Time::Unscaled();
    const VegetableViewData* stages = StagesOf(craftMachine->CurrentCraftRecipe());
    // Slots count from 0, so the number of ripe plants is also the index of the growing one. When
    // all slots are ripe, none is left for it.
    const size_t growing = RipeCount();
    if (stages && growing < vegetableSlots.size())
        vegetableSlots[growing]->ShowVegetable(stages->GetViewTemplatePoolKey(craftMachine->Progress()));
}

// With 5 slots and 2 ripe during crafting, slots 0 and 1 show the final stage, slot 2 the current
// one, and 3 and 4 are cleared. Without stages for the recipe all slots are cleared.
void VegetablesView::ShowAll() {
    const size_t ripe = RipeCount();
    const VegetableViewData* stages = StagesOf(DisplayedRecipe());
    for (size_t index = 0; index < vegetableSlots.size(); ++index) {
        VegetableSlot& slot = *vegetableSlots[index];
        if (stages && index < ripe) {
            slot.ShowVegetable(stages->GetViewTemplatePoolKey(1));
        } else if (stages && index == ripe && craftMachine->IsCraftProcess()) {
            slot.ShowVegetable(stages->GetViewTemplatePoolKey(craftMachine->Progress()));
        } else {
            slot.HideVegetable();
        }
    }
}

size_t VegetablesView::RipeCount() const {
    const std::vector<ItemStack>& stacks = resultInventory->MainItemCollection().Stacks();
    // Counts the first stack only.
    return stacks.empty() ? 0 : stacks.front().amount;
}

// An idle machine has no current recipe, yet its ripe plants must stay visible, so the recipe is
// found by the product that lies in the result. If several make the same product, the first in the
// machine's order is used.
const CraftMachineRecipe* VegetablesView::DisplayedRecipe() const {
    if (craftMachine->IsCraftProcess() || RipeCount() == 0) return craftMachine->CurrentCraftRecipe();
    const ItemDefinition* ripe = resultInventory->MainItemCollection().Stacks().front().Definition();
    for (const CraftMachineRecipe* recipe : craftMachine->Recipes()) {
        if (recipe->Recipe().MainOutput().definition == ripe) return recipe;
    }
    return nullptr;
}

// Null when the recipe has no entry. The pointer leads into the vector, so it holds only while
// that is unchanged.
const VegetableViewData* VegetablesView::StagesOf(const CraftMachineRecipe* recipe) const {
    const auto stages = std::ranges::find(recipeVegetableViewDataDictionary, recipe, &VegetableViewData::recipe);
    return stages == recipeVegetableViewDataDictionary.end() ? nullptr : &*stages;
}

}  // namespace Veldra
