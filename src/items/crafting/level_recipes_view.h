/*
 * Declares a group of recipe buttons with a single click event and a way to mark the chosen one.
 */
#pragma once

#include "items/crafting/craft_view.h"

namespace Veldra::Views {

/// The recipe buttons of one level, as a group.
class LevelRecipesView : public Component {
public:
    static void Describe(Schema<LevelRecipesView>& schema);

    int Level() const { return level; }
    // Only stores the number; the buttons are neither changed nor filtered by it.
    void SetLevel(int value) { level = value; }
    void SetSelectedRecipeButton(uint32_t recipeID);
    static const CraftingRecipe* GetRecipeByName(std::string_view name);

    Event<uint32_t> OnRecipeClick;

protected:
    void OnEnable() override;

private:
    std::vector<Ref<RecipeButtonView>> recipeButtons;
    int level = 0;
};

}  // namespace Veldra::Views
