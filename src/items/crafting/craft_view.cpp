/*
 * Puts given values on the parts of the craft tab and decides nothing itself about levels, points
 * or prices. A recipe button gets its recipe and its locked look from outside and raises the
 * recipe's id when clicked, which is how a choice travels back out. The search for shown cells
 * reads the UI system's entries, not one view's members, so it finds recipe buttons of whatever
 * view is on screen.
 */
#include "items/crafting/craft_view.h"

#include "framework/widgets/button_views.h"
#include "items/crafting/craft_ingredients_view.h"
#include "items/item_texts.h"
#include "items/views/localized_item_description.h"
#include "platform/inventory/crafting.h"
#include "platform/tween/tween.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_audit.h"

namespace Veldra::Views {
namespace {

constexpr float CraftAnimationSeconds = 0.5f;

}  // namespace

VELDRA_TYPE(RecipeButtonView);
VELDRA_TYPE(CraftView);
VELDRA_TYPE(CraftButtonView);

std::vector<Rect> ShownRecipeCells() {
    std::vector<Rect> cells;
    for (const UiSystem::Entry& entry : Engine::Get<UiSystem>().Entries()) {
        // The component is looked for on the entry's own object, so icons and texts on child
        // objects add no boxes.
        if (entry.opacity <= 0 || !entry.rect->Owner().GetComponent<RecipeButtonView>()) continue;
        const Rect shown = Shown(entry);
        if (shown.Size().x > 0 && shown.Size().y > 0) cells.push_back(shown);
    }
    return cells;
}

void RecipeButtonView::Describe(Schema<RecipeButtonView>& schema) {
    schema.Field(VELDRA_MEMBER(RecipeButtonView, icon)).Required();
    schema.Link(VELDRA_MEMBER(RecipeButtonView, itemName)).Required();
    schema.Field(VELDRA_MEMBER(RecipeButtonView, selectionGO)).Required();
    schema.Field(VELDRA_MEMBER(RecipeButtonView, lockGO)).Required();
    schema.Link(VELDRA_MEMBER(RecipeButtonView, canvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(RecipeButtonView, openAlpha));
    schema.Field(VELDRA_MEMBER(RecipeButtonView, lockedAlpha));
    schema.Field(VELDRA_MEMBER(RecipeButtonView, lockedByLevelAlpha));
    schema.Method(VELDRA_MEMBER(RecipeButtonView, Click));
}

// The id kept here is what Click raises, and it is 0 until this is called. The recipe needs a main
// output with a definition, which is dereferenced here.
void RecipeButtonView::SetRecipe(const CraftingRecipe& recipe) {
    const ItemDefinition& product = *recipe.MainOutput().definition;
    recipeID = recipe.ID();
    icon->SetSprite(product.Icon());
    itemName->SetText(LocalizedItemName(product));
}

// The level outranks the lock in the alpha, but not in the lock icon. With the default values, a
// locked recipe at a sufficient level gets 0.7, while a free recipe below its level shows no lock
// and still gets 0.4.
void RecipeButtonView::SetIsLocked(bool locked, bool lockedByLevel) {
    lockGO->SetActive(locked);
    const float alphaAtLevel = locked ? lockedAlpha : openAlpha;
    canvasGroup->SetAlpha(lockedByLevel ? lockedByLevelAlpha : alphaAtLevel);
}

void CraftView::Describe(Schema<CraftView>& schema) {
    schema.Base<ClosableViewBase>();
    schema.Field(VELDRA_MEMBER(CraftView, recipeButtons)).Required();
    schema.Link(VELDRA_MEMBER(CraftView, recipesScrollbar)).Required();
    schema.Link(VELDRA_MEMBER(CraftView, craftIngredientsView)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, itemDescription)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, craftButton)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, unlockButton)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, resetButton)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, lockedDescriptionGO)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, lockedDescriptionText)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, craftPointsText)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, unlockCraftPointsText)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, resetPriceText)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, craftAnimationGO)).Required();
    schema.Field(VELDRA_MEMBER(CraftView, craftAnimationFillImage)).Required();
}

void CraftView::PlayCraftAnimation() {
    craftAnimationGO->SetActive(true);
    // A second craft within the half second must not leave two tweens driving the same image.
    Tweens::Kill(craftAnimationFillImage);
    craftAnimationFillImage->SetFillAmount(0);
    // The fill grows evenly, so it stands at 0.5 after 0.25 seconds, and unscaled time keeps that
    // pace whatever the game's time scale.
    Tweens::To(*craftAnimationFillImage, &Image::FillAmount, &Image::SetFillAmount, 1, CraftAnimationSeconds)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete(this, [this] { craftAnimationGO->SetActive(false); });
}

}  // namespace Veldra::Views
