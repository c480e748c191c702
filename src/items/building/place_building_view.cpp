/*
 * Fills the cells of the build window and animates the window in and out, leaving every decision
 * to its controller. Input leaves as events: a cell raises OnClick with itself, and the window's
 * buttons raise one event each. Showing and hiding share AnimateTo, which moves the header, its
 * text and the whole window towards one amount, 1 for shown and 0 for hidden.
 */
#include "items/building/place_building_view.h"

#include "framework/widgets/button_views.h"
#include "items/crafting/craft_ingredients_view.h"
#include "platform/inventory/crafting.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_tweens.h"

namespace Veldra::Views {
namespace {

// The length of each tween, and on showing also the wait before the header text.
constexpr float AnimationSeconds = 0.25f;

}  // namespace

VELDRA_TYPE(BuildingItemView);
VELDRA_TYPE(PlaceBuildingView);

std::string OwnedCountText(int owned) { return owned > 0 ? std::to_string(owned) : std::string(); }

void BuildingItemView::Describe(Schema<BuildingItemView>& schema) {
    schema.Field(VELDRA_MEMBER(BuildingItemView, icon)).Required();
    schema.Link(VELDRA_MEMBER(BuildingItemView, countText)).Required();
    schema.Link(VELDRA_MEMBER(BuildingItemView, canvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(BuildingItemView, lockObject)).Required();
    schema.Field(VELDRA_MEMBER(BuildingItemView, lockedAlpha));
}

void BuildingItemView::SetBuilding(const CraftingRecipe& recipe, int owned, bool locked) {
    // The controller finds the recipe again by this id when the cell is clicked, so it must change
    // together with the icon.
    id = recipe.ID();
    icon->SetSprite(recipe.MainOutput().definition->Icon());
    countText->SetText(OwnedCountText(owned));
    // Cells are reused for other recipes, so both states are written each time; otherwise an open
    // recipe could inherit the dimming and the lock of the last one.
    canvasGroup->SetAlpha(locked ? lockedAlpha : 1);
    lockObject->SetActive(locked);
}

void PlaceBuildingView::ItemsListPage::Describe(Schema<ItemsListPage>& schema) {
    schema.Field(VELDRA_MEMBER(ItemsListPage, container)).Required();
    schema.Field(VELDRA_MEMBER(ItemsListPage, tabButtons)).Required();
    schema.Field(VELDRA_MEMBER(ItemsListPage, itemViews)).Required();
    schema.Field(VELDRA_MEMBER(ItemsListPage, itemsScroll)).Required();
}

void PlaceBuildingView::ItemDescriptionPage::Describe(Schema<ItemDescriptionPage>& schema) {
    schema.Field(VELDRA_MEMBER(ItemDescriptionPage, container)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescriptionPage, icon)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescriptionPage, countText)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescriptionPage, itemName)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescriptionPage, itemDescription)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescriptionPage, craftIngredientsView)).Required();
    schema.Field(VELDRA_MEMBER(ItemDescriptionPage, backButton)).Required();
}

void PlaceBuildingView::Describe(Schema<PlaceBuildingView>& schema) {
    schema.Field(VELDRA_MEMBER(PlaceBuildingView, headerBack)).Required();
    schema.Field(VELDRA_MEMBER(PlaceBuildingView, headerText)).Required();
    schema.Link(VELDRA_MEMBER(PlaceBuildingView, mainCanvasGroup)).Required();
    schema.Field(VELDRA_MEMBER(PlaceBuildingView, rotateButton)).Required();
    schema.Field(VELDRA_MEMBER(PlaceBuildingView, placeButton)).Required();
    schema.Field(VELDRA_MEMBER(PlaceBuildingView, itemsListPage)).Required();
    schema.Field(VELDRA_MEMBER(PlaceBuildingView, itemDescriptionPage)).Required();
    // These four only raise the matching event, so they do nothing until a controller listens.
    schema.Method(VELDRA_MEMBER(PlaceBuildingView, Place));
    schema.Method(VELDRA_MEMBER(PlaceBuildingView, Rotate));
    schema.Method(VELDRA_MEMBER(PlaceBuildingView, Back));
    schema.Method(VELDRA_MEMBER(PlaceBuildingView, Cancel));
}

bool PlaceBuildingView::IsPlaceButtonActive() const { return placeButton->Owner().ActiveSelf(); }

void PlaceBuildingView::SetIsPlaceButtonActive(bool active) { placeButton->Owner().SetActive(active); }

// Starts from a closed header and full transparency, whatever the last animation left behind. The
// header and the window take the first 0.25 seconds, and the text fades in from 0.25 to 0.5.
void PlaceBuildingView::PlayShowAnimation() {
    headerBack->SetLocalScale({0, 1, 1});
    headerText->SetAlpha(0);
    mainCanvasGroup->SetAlpha(0);
    AnimateTo(1, AnimationSeconds);
}

// No delay for the text here, so all three tweens end together and the returned one marks the end
// of them all.
Tween PlaceBuildingView::PlayHideAnimation() { return AnimateTo(0, 0); }

Tween PlaceBuildingView::AnimateTo(float amount, float headerTextDelay) {
    // Hiding may begin while showing still runs. Without this the old tweens, the delayed text
    // among them, would pull against the new ones.
    Tweens::Kill(headerBack);
    Tweens::Kill(headerText);
    Tweens::Kill(mainCanvasGroup);
    Tweens::Scale(*headerBack, {amount, 1, 1}, AnimationSeconds).SetEase(Ease::Linear);
    Tweens::Fade(*headerText, amount, AnimationSeconds).SetDelay(headerTextDelay).SetEase(Ease::Linear);
    // This is the window's fade alone. On showing it ends before the header text does, so it tells
    // the end of the whole animation only when the delay is 0.
    return Tweens::Fade(*mainCanvasGroup, amount, AnimationSeconds).SetEase(Ease::Linear);
}

}  // namespace Veldra::Views
