/*
 * Shows a machine's recipes as a list of rows. The controller hands the recipes from its data to
 * the view, which matches the number of rows to them and lets each row fill in its ingredients and
 * product. Closing goes the other way, from the view's event to the controller.
 */
#include "items/machines/recipes_popup.h"

#include "framework/views/view_controller_base.h"
#include "items/machines/craft_machine.h"
#include "platform/inventory/views/item_view.h"
#include "platform/ui/row_cloning.h"

namespace Veldra::Views {
namespace {

/// One line of the popup: what goes in, and what comes out. The product's own view modules name it.
class RecipeView : public Component {
public:
    static void Describe(Schema<RecipeView>& schema) {
        schema.Field(VELDRA_MEMBER(RecipeView, itemViewInredients)).Required();
        schema.Field(VELDRA_MEMBER(RecipeView, itemViewRsult)).Required();
    }

    void SetRecipe(const CraftingRecipe& recipe) {
        const std::vector<ItemDefinitionAmount>& ingredients = recipe.Ingredients();
        // Walks the item views, not the ingredients: with 4 views and 2 ingredients the last two
        // are hidden, and ingredients beyond the number of views are not shown.
        for (size_t index = 0; index < itemViewInredients.size(); ++index) {
            itemViewInredients[index]->Owner().SetActive(index < ingredients.size());
            if (index < ingredients.size()) itemViewInredients[index]->SetValue(ItemInfo::Of(ingredients[index]));
        }
        itemViewRsult->SetValue(ItemInfo::Of(recipe.MainOutput()));
    }

private:
    std::vector<Ref<ItemView>> itemViewInredients;
    Ref<ItemView> itemViewRsult;
};

class RecipesPopupView : public ViewBase {
public:
    static void Describe(Schema<RecipesPopupView>& schema) {
        schema.Field(VELDRA_MEMBER(RecipesPopupView, recipeViews)).Required();
        // Registered by name in the schema, as nothing in the code here calls it.
        schema.Method(VELDRA_MEMBER(RecipesPopupView, CloseClick));
    }

    void SetRecipes(std::span<const CraftMachineRecipe* const> recipes) {
        // Has to come before the loop, which indexes a row for each recipe.
        ShowClonedRows(recipeViews, recipes.size());
        for (size_t index = 0; index < recipes.size(); ++index) recipeViews[index]->SetRecipe(recipes[index]->Recipe());
    }

    // The view only reports the click; the controller listens and does the closing.
    void CloseClick() { OnClose.Raise(); }

    Event<> OnClose;

private:
    std::vector<Ref<RecipeView>> recipeViews;
};

class RecipesPopupViewController : public ViewControllerBase<RecipesPopupView, RecipesPopupDataViewController> {
    void Show() override {
        View().SetRecipes(Data().recipes);
        Listen(View().OnClose, this, [this] { Close(); });
    }
};

}  // namespace

VELDRA_TYPE(RecipeView);
VELDRA_TYPE(RecipesPopupView);
VELDRA_TYPE(RecipesPopupViewController);

}  // namespace Veldra::Views
