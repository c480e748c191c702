#pragma once

#include <vector>

#include "framework/views/view_base.h"

namespace Veldra {
class CanvasGroup;
class CraftingRecipe;
class Image;
class Label;
class ScrollView;
}  // namespace Veldra

namespace Veldra::Views {

class ButtonView;
class CraftIngredientsView;
class LocalizedItemDescription;

class RecipeButtonView : public Component {
public:
    static void Describe(Schema<RecipeButtonView>& schema);

    uint32_t RecipeID() const { return recipeID; }
    void SetRecipe(const CraftingRecipe& recipe);
    void SetIsLocked(bool locked, bool lockedByLevel);
    void SetIsSelected(bool selected) { selectionGO->SetActive(selected); }
    void Click() { OnClick.Raise(recipeID); }

    Event<uint32_t> OnClick;

private:
    Ref<Image> icon;
    Ref<Label> itemName;
    Ref<GameObject> selectionGO, lockGO;
    Ref<CanvasGroup> canvasGroup;
    float openAlpha = 1;
    float lockedAlpha = 0.7f;
    float lockedByLevelAlpha = 0.4f;
    uint32_t recipeID = 0;
};

/// The hub's craft tab.
class CraftView : public ClosableViewBase {
public:
    static void Describe(Schema<CraftView>& schema);

    void PlayCraftAnimation();

    /// The first is the pattern for more.
    std::vector<Ref<RecipeButtonView>> recipeButtons;
    Ref<ScrollView> recipesScrollbar;
    Ref<CraftIngredientsView> craftIngredientsView;
    Ref<LocalizedItemDescription> itemDescription;
    Ref<ButtonView> craftButton, unlockButton, resetButton;
    Ref<GameObject> lockedDescriptionGO;
    Ref<Label> lockedDescriptionText, craftPointsText, unlockCraftPointsText, resetPriceText;

private:
    Ref<GameObject> craftAnimationGO;
    Ref<Image> craftAnimationFillImage;
};

/// The screen boxes of the recipe cells of the crafting grids on show, each cut to what its list lets be seen: what a
/// note laid over the grid must keep off, so that the player can read the rows.
std::vector<Rect> ShownRecipeCells();

/// The HUD button that opens the craft tab.
class CraftButtonView : public ClickViewBase {};

}  // namespace Veldra::Views
