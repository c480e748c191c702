/*
 * Keeps the building catalogue and the current selection, and is the meeting point for the events
 * of building. The builder's reports of placed and refused pieces are raised again as the model's
 * own, so a listener needs no link to the builder. Stored state changes before its event is
 * raised, so handlers that read it back see the new value.
 */
#include "items/building/building_model.h"

#include "framework/models/models_holder.h"
#include "platform/building/builder.h"
#include "platform/inventory/crafting.h"

namespace Veldra::Models {

VELDRA_MODEL(BuildingModel, buildingModel);

void BuildingModel::Category::Describe(Schema<Category>& schema) {
    schema.Field(VELDRA_MEMBER(Category, nameKey)).Required();
    schema.Field(VELDRA_MEMBER(Category, buildingRecipes));
}

void BuildingModel::Describe(Schema<BuildingModel>& schema) {
    schema.Field(VELDRA_MEMBER(BuildingModel, buildingCategories)).Required();
}

void BuildingModel::OnEnable() {
    // The builder instance must exist before this component is enabled, as it is dereferenced
    // without a test.
    Listen(BuilderBehaviour::Instance->OnPiecePlaced, this, &BuildingModel::PiecePlaced);
    Listen(BuilderBehaviour::Instance->OnPieceFailedToPlace, this, &BuildingModel::PieceFailedToPlace);
}

const CraftingRecipe* BuildingModel::FindRecipe(const ItemDefinition& item) const {
    for (const Category& category : buildingCategories) {
        for (const CraftingRecipe* recipe : category.buildingRecipes) {
            // Definitions are compared by address, so an equal copy would not match.
            if (recipe->MainOutput().definition == &item) return recipe;
        }
    }
    return nullptr;
}

void BuildingModel::SelectBuildingItem(const ItemDefinition& item) {
    selectedBuildingItem = &item;
    OnBuildingItemSelected.Raise(item);
}

void BuildingModel::DeselectBuildingItem() {
    selectedBuildingItem = nullptr;
    OnBuildingItemDeselected.Raise();
}

void BuildingModel::SetBuildingModeViewActive(bool active) {
    buildingModeViewActive = active;
    OnBuildingModeViewActiveChanged.Raise();
}

void BuildingModel::AddItemSources(ItemSources& sources) const {
    for (const Category& category : buildingCategories) {
        // A recipe that stands in two categories is offered twice.
        for (const CraftingRecipe* recipe : category.buildingRecipes) sources.Offer(recipe);
    }
}

}  // namespace Veldra::Models
