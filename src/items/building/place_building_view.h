#pragma once

#include <vector>

#include "framework/views/view_base.h"
#include "framework/widgets/button_views.h"
#include "platform/tween/tween.h"
#include "platform/ui/pointer_events.h"

namespace Veldra {
class CanvasGroup;
class CraftingRecipe;
class Image;
class ItemDefinition;
class Label;
class ScrollView;
}  // namespace Veldra

namespace Veldra::Views {

class CraftIngredientsView;
class TabsButtonView;

/// One building in the list.
class BuildingItemView : public Component, public IPressHandler {
public:
    static void Describe(Schema<BuildingItemView>& schema);

    /// The recipe's.
    uint32_t ID() const { return id; }
    void SetBuilding(const CraftingRecipe& recipe, int owned, bool locked);

    Event<BuildingItemView&> OnClick;

private:
    void OnPointerClick(const PointerEvent&) override { OnClick.Raise(*this); }

    Ref<Image> icon;
    Ref<Label> countText;
    Ref<CanvasGroup> canvasGroup;
    Ref<GameObject> lockObject;
    float lockedAlpha = 0.4f;
    uint32_t id = 0;
};

/// The build window: a list of buildings, or the chosen one with the buttons that turn and place it.
class PlaceBuildingView : public ViewBase {
public:
    struct ItemsListPage {
        static void Describe(Schema<ItemsListPage>& schema);

        Ref<GameObject> container;
        std::vector<Ref<TabsButtonView>> tabButtons;
        std::vector<Ref<BuildingItemView>> itemViews;
        Ref<ScrollView> itemsScroll;
    };

    struct ItemDescriptionPage {
        static void Describe(Schema<ItemDescriptionPage>& schema);

        Ref<GameObject> container;
        Ref<Image> icon;
        Ref<Label> countText, itemName, itemDescription;
        Ref<CraftIngredientsView> craftIngredientsView;
        Ref<ButtonView> backButton;
    };

    static void Describe(Schema<PlaceBuildingView>& schema);

    ItemsListPage& ListPage() { return itemsListPage; }
    ItemDescriptionPage& DescriptionPage() { return itemDescriptionPage; }
    ButtonView& PlaceButton() const { return *placeButton; }

    bool IsPlaceButtonActive() const;
    void SetIsPlaceButtonActive(bool active);
    bool IsRotateButtonActive() const { return rotateButton->ActiveSelf(); }
    void SetIsRotateButtonActive(bool active) { rotateButton->SetActive(active); }

    void PlayShowAnimation();
    /// Answers the tween that ends it.
    Tween PlayHideAnimation();

    void Place() { OnPlace.Raise(); }
    void Rotate() { OnRotate.Raise(); }
    void Back() { OnBack.Raise(); }
    void Cancel() { OnCancel.Raise(); }
    void ViewWasUpdated() { ViewUpdated.Raise(); }

    Event<> OnPlace, OnRotate, OnBack, OnCancel;
    Event<> ViewUpdated;

private:
    Tween AnimateTo(float amount, float headerTextDelay);

    Ref<GameObject> headerBack;
    Ref<Label> headerText;
    Ref<CanvasGroup> mainCanvasGroup;
    Ref<GameObject> rotateButton;
    Ref<ButtonView> placeButton;
    ItemsListPage itemsListPage;
    ItemDescriptionPage itemDescriptionPage;
};

/// How many the player has, as a cell shows it: nothing for none.
std::string OwnedCountText(int owned);

/// Closes the hub and opens the build window, with a building item selected.
void OpenBuildWindow(const ItemDefinition& item);

}  // namespace Veldra::Views
