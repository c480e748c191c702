/*
 * Keeps the recipes bought with craft points and looks up their level and cost in a table of
 * recipes. Only the bought ids are saved; the points spent are worked out from them on each call,
 * so there is no total to keep in step.
 */
#include "items/crafting/craft_model.h"

#include <algorithm>

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(CraftModel, craftModel);

void RecipeData::Describe(Schema<RecipeData>& schema) {
    schema.Field(VELDRA_MEMBER(RecipeData, recipe)).Required();
    schema.Field(VELDRA_MEMBER(RecipeData, openLevel));
    schema.Field(VELDRA_MEMBER(RecipeData, pointsCost));
}

void CraftData::Describe(Schema<CraftData>& schema) { schema.Field(VELDRA_MEMBER(CraftData, openRecipes)); }

void CraftModel::Describe(Schema<CraftModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(CraftModel, recipeDatas));
    schema.Field(VELDRA_MEMBER(CraftModel, craftPointsPerLevel));
    schema.Field(VELDRA_MEMBER(CraftModel, resetOnePointPrice));
}

int CraftModel::GetSpendedCraftPoints() const {
    int spent = 0;
    for (const uint32_t recipeID : data.openRecipes) spent += GetRecipeCost(recipeID);
    return spent;
}

// The cost may use up the points exactly: 3 points left buy a recipe that costs 3.
bool CraftModel::CanOpenRecipe(uint32_t recipeID, int level) const {
    return GetNotSpendedCraftPoints(level) >= GetRecipeCost(recipeID);
}

void CraftModel::AddOpenRecipe(uint32_t recipeID) {
    // A duplicate id would be counted twice in the points spent, so a second purchase changes
    // nothing and raises no event.
    if (WasBought(recipeID)) return;
    data.openRecipes.push_back(recipeID);
    OnRecipeOpened.Raise(recipeID);
}

void CraftModel::ResetSpendedCraftPoints() {
    // Emptying the list is what gives the points back, since the spent sum is then 0.
    data.openRecipes.clear();
    OnCraftPointsReseted.Raise();
}

RecipeData CraftModel::RowOf(uint32_t recipeID) const {
    const auto row =
        std::ranges::find(recipeDatas, recipeID, [](const RecipeData& entry) { return entry.recipe->ID(); });
    // A recipe outside the table gets a default row instead of an error. The answer is a copy, so
    // changing it leaves the table as it is.
    return row == recipeDatas.end() ? RecipeData() : *row;
}

bool CraftModel::WasBought(uint32_t recipeID) const { return std::ranges::count(data.openRecipes, recipeID) > 0; }

void CraftModel::AddItemSources(ItemSources& sources) const {
    for (const RecipeData& row : recipeDatas) sources.Offer(row.recipe);
}

}  // namespace Veldra::Models
