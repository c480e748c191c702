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

constexpr float AnimationSeconds = 0.25f;

}  // namespace

VELDRA_TYPE(BuildingItemView);
VELDRA_TYPE(PlaceBuildingView);

std::string OwnedCountText(int owned) { return owned > 0 ? std::to_string(owned) : std::string(); }

void BuildingItemView::Describe(Schema<BuildingItemView>& schema) {
    schema.Field("icon", &BuildingItemView::icon).Required();
    schema.Link("countText", &BuildingItemView::countText).Required();
    schema.Link("canvasGroup", &BuildingItemView::canvasGroup).Required();
    schema.Field("lockObject", &BuildingItemView::lockObject).Required();
    schema.Field("lockedAlpha", &BuildingItemView::lockedAlpha);
}

void BuildingItemView::SetBuilding(const CraftingRecipe& recipe, int owned, bool locked) {
    id = recipe.ID();
    icon->SetSprite(recipe.MainOutput().definition->Icon());
    countText->SetText(OwnedCountText(owned));
    canvasGroup->SetAlpha(locked ? lockedAlpha : 1);
    lockObject->SetActive(locked);
}

void PlaceBuildingView::ItemsListPage::Describe(Schema<ItemsListPage>& schema) {
    schema.Field("container", &ItemsListPage::container).Required();
    schema.Field("tabButtons", &ItemsListPage::tabButtons).Required();
    schema.Field("itemViews", &ItemsListPage::itemViews).Required();
    schema.Field("itemsScroll", &ItemsListPage::itemsScroll).Required();
}

void PlaceBuildingView::ItemDescriptionPage::Describe(Schema<ItemDescriptionPage>& schema) {
    schema.Field("container", &ItemDescriptionPage::container).Required();
    schema.Field("icon", &ItemDescriptionPage::icon).Required();
    schema.Field("countText", &ItemDescriptionPage::countText).Required();
    schema.Field("itemName", &ItemDescriptionPage::itemName).Required();
    schema.Field("itemDescription", &ItemDescriptionPage::itemDescription).Required();
    schema.Field("craftIngredientsView", &ItemDescriptionPage::craftIngredientsView).Required();
    schema.Field("backButton", &ItemDescriptionPage::backButton).Required();
}

void PlaceBuildingView::Describe(Schema<PlaceBuildingView>& schema) {
    schema.Field("headerBack", &PlaceBuildingView::headerBack).Required();
    schema.Field("headerText", &PlaceBuildingView::headerText).Required();
    schema.Link("mainCanvasGroup", &PlaceBuildingView::mainCanvasGroup).Required();
    schema.Field("rotateButton", &PlaceBuildingView::rotateButton).Required();
    schema.Field("placeButton", &PlaceBuildingView::placeButton).Required();
    schema.Field("itemsListPage", &PlaceBuildingView::itemsListPage).Required();
    schema.Field("itemDescriptionPage", &PlaceBuildingView::itemDescriptionPage).Required();
    schema.Method("Place", &PlaceBuildingView::Place);
    schema.Method("Rotate", &PlaceBuildingView::Rotate);
    schema.Method("Back", &PlaceBuildingView::Back);
    schema.Method("Cancel", &PlaceBuildingView::Cancel);
}

bool PlaceBuildingView::IsPlaceButtonActive() const { return placeButton->Owner().ActiveSelf(); }

void PlaceBuildingView::SetIsPlaceButtonActive(bool active) { placeButton->Owner().SetActive(active); }

void PlaceBuildingView::PlayShowAnimation() {
    headerBack->SetLocalScale({0, 1, 1});
    headerText->SetAlpha(0);
    mainCanvasGroup->SetAlpha(0);
    AnimateTo(1, AnimationSeconds);
}

Tween PlaceBuildingView::PlayHideAnimation() { return AnimateTo(0, 0); }

Tween PlaceBuildingView::AnimateTo(float amount, float headerTextDelay) {
    Tweens::Kill(headerBack);
    Tweens::Kill(headerText);
    Tweens::Kill(mainCanvasGroup);
    Tweens::Scale(*headerBack, {amount, 1, 1}, AnimationSeconds).SetEase(Ease::Linear);
    Tweens::Fade(*headerText, amount, AnimationSeconds).SetDelay(headerTextDelay).SetEase(Ease::Linear);
    return Tweens::Fade(*mainCanvasGroup, amount, AnimationSeconds).SetEase(Ease::Linear);
}

}  // namespace Veldra::Views
