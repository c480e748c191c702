/*
 * Passes the clicks of several recipe buttons on as one event, so that a listener needs to know
 * only the group.
 */
#include "items/crafting/level_recipes_view.h"

#include "platform/inventory/crafting.h"

namespace Veldra::Views {

VELDRA_TYPE(LevelRecipesView);

void LevelRecipesView::Describe(Schema<LevelRecipesView>& schema) {
    schema.Field(VELDRA_MEMBER(LevelRecipesView, recipeButtons));
}

void LevelRecipesView::OnEnable() {
    for (RecipeButtonView* button : recipeButtons) {
        Listen(button->OnClick, this, [this](uint32_t recipeID) { OnRecipeClick.Raise(recipeID); });
    }
}

// An id that none of these buttons has clears the whole group, which suits a choice made in
// another one.
void LevelRecipesView::SetSelectedRecipeButton(uint32_t recipeID) {
    for (RecipeButtonView* button : recipeButtons) button->SetIsSelected(button->RecipeID() == recipeID);
}

const CraftingRecipe* LevelRecipesView::GetRecipeByName(std::string_view name) {
    return GameContent().Find<CraftingRecipe>(name);
}

}  // namespace Veldra::Views
