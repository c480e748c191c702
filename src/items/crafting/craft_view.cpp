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
        if (entry.opacity <= 0 || !entry.rect->Owner().GetComponent<RecipeButtonView>()) continue;
        const Rect shown = Shown(entry);
        if (shown.Size().x > 0 && shown.Size().y > 0) cells.push_back(shown);
    }
    return cells;
}

void RecipeButtonView::Describe(Schema<RecipeButtonView>& schema) {
    schema.Field("icon", &RecipeButtonView::icon).Required();
    schema.Link("itemName", &RecipeButtonView::itemName).Required();
    schema.Field("selectionGO", &RecipeButtonView::selectionGO).Required();
    schema.Field("lockGO", &RecipeButtonView::lockGO).Required();
    schema.Link("canvasGroup", &RecipeButtonView::canvasGroup).Required();
    schema.Field("openAlpha", &RecipeButtonView::openAlpha);
    schema.Field("lockedAlpha", &RecipeButtonView::lockedAlpha);
    schema.Field("lockedByLevelAlpha", &RecipeButtonView::lockedByLevelAlpha);
    schema.Method("Click", &RecipeButtonView::Click);
}

void RecipeButtonView::SetRecipe(const CraftingRecipe& recipe) {
    const ItemDefinition& product = *recipe.MainOutput().definition;
    recipeID = recipe.ID();
    icon->SetSprite(product.Icon());
    itemName->SetText(LocalizedItemName(product));
}

void RecipeButtonView::SetIsLocked(bool locked, bool lockedByLevel) {
    lockGO->SetActive(locked);
    const float alphaAtLevel = locked ? lockedAlpha : openAlpha;
    canvasGroup->SetAlpha(lockedByLevel ? lockedByLevelAlpha : alphaAtLevel);
}

void CraftView::Describe(Schema<CraftView>& schema) {
    schema.Base<ClosableViewBase>();
    schema.Field("recipeButtons", &CraftView::recipeButtons).Required();
    schema.Link("recipesScrollbar", &CraftView::recipesScrollbar).Required();
    schema.Link("craftIngredientsView", &CraftView::craftIngredientsView).Required();
    schema.Field("itemDescription", &CraftView::itemDescription).Required();
    schema.Field("craftButton", &CraftView::craftButton).Required();
    schema.Field("unlockButton", &CraftView::unlockButton).Required();
    schema.Field("resetButton", &CraftView::resetButton).Required();
    schema.Field("lockedDescriptionGO", &CraftView::lockedDescriptionGO).Required();
    schema.Field("lockedDescriptionText", &CraftView::lockedDescriptionText).Required();
    schema.Field("craftPointsText", &CraftView::craftPointsText).Required();
    schema.Field("unlockCraftPointsText", &CraftView::unlockCraftPointsText).Required();
    schema.Field("resetPriceText", &CraftView::resetPriceText).Required();
    schema.Field("craftAnimationGO", &CraftView::craftAnimationGO).Required();
    schema.Field("craftAnimationFillImage", &CraftView::craftAnimationFillImage).Required();
}

void CraftView::PlayCraftAnimation() {
    craftAnimationGO->SetActive(true);
    Tweens::Kill(craftAnimationFillImage);
    craftAnimationFillImage->SetFillAmount(0);
    Tweens::To(*craftAnimationFillImage, &Image::FillAmount, &Image::SetFillAmount, 1, CraftAnimationSeconds)
        .SetEase(Ease::Linear)
        .SetUnscaled()
        .OnComplete(this, [this] { craftAnimationGO->SetActive(false); });
}

}  // namespace Veldra::Views
