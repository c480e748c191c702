/*
 * Runs the build window and the ways into it: the toggle button and the item action, which goes
 * through OpenBuildWindow. The selected item lives in BuildingModel, and SetupView reads it to
 * choose between the list and the description, so code that changes the selection while the window
 * is up calls SetupView afterwards. Events from the inventory, the language and the build mode
 * redraw the window. Cancelling, the hub and the player's death fade it out through HideView, and
 * Hide then clears the selection and the build mode.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/models/models_holder.h"
#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"
#include "items/actions/localized_item_action.h"
#include "items/building/building_model.h"
#include "items/building/place_building_view.h"
#include "items/crafting/craft_ingredients_view.h"
#include "items/crafting/craft_model.h"
#include "items/inventory/player_inventory.h"
#include "items/item_texts.h"
#include "platform/building/builder.h"
#include "platform/building/piece.h"
#include "platform/inventory/crafting.h"
#include "platform/inventory/inventory.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/label.h"
#include "platform/ui/row_cloning.h"
#include "player/leveling/leveling.h"
#include "player/vitals/vitals.h"

namespace Veldra::Views {

// Keeps only the chosen tab and the closing flag itself; everything else is read anew from the
// models on each redraw.
class PlaceBuildingViewController : public ViewControllerBase<PlaceBuildingView> {
    void Show() override {
        View().DescriptionPage().craftIngredientsView->Initialize(PlayerInventory());
        // Reset by hand, because both values would otherwise carry over if the same controller is
        // shown again. A leftover isClosing would make HideView ignore every call.
        selectedCategoryIndex = 0;
        isClosing = false;

        Listen(View().OnPlace, this, [] { Model().TryPlaceBuilding(); });
        Listen(View().OnRotate, this, &PlaceBuildingViewController::Rotate);
        Listen(View().OnBack, this, &PlaceBuildingViewController::Back);
        Listen(View().OnCancel, this, &PlaceBuildingViewController::HideView);
        Listen(Builder().OnChangedBuildMode, this, [this](BuildMode) { UpdateBuildingButtons(); });
        // Amounts and locks both depend on what the player owns, so any change to the main
        // collection redraws the page.
        Listen(PlayerInventory().MainItemCollection().OnUpdate, this, &PlaceBuildingViewController::SetupView);
        Listen(Engine::Get<Localization>().OnSelectedLocaleChanged, this, &PlaceBuildingViewController::SetupView);
        Listen(GameViews().OnEndShow()[ViewConfigID::MainMenu], this, &PlaceBuildingViewController::HideView);
        Listen(GameModels().playerHealthModel->OnDeath, this, &PlaceBuildingViewController::HideView);

        UpdateBuildingButtons();
        SetupView();
        View().PlayShowAnimation();
        Model().SetBuildingModeViewActive(true);
    }

    // Dropping the selection here means that the next window opens on the list, unless
    // OpenBuildWindow selects an item first.
    void Hide() override {
        Model().DeselectBuildingItem();
        Model().CancelBuildingMode();
        Model().SetBuildingModeViewActive(false);
    }

    static Models::BuildingModel& Model() { return *GameModels().buildingModel; }
    static BuilderBehaviour& Builder() { return *BuilderBehaviour::Instance; }
    static int Owned(const CraftingRecipe& recipe) {
        return PlayerInventory().GetItemAmount(*recipe.MainOutput().definition);
    }

    // An owned building can be placed whatever the level. With none owned, the recipe must be
    // opened and the level reached: at level 3, a recipe of level 5 stays locked even if it is
    // opened.
    static bool IsAvailable(const CraftingRecipe& recipe) {
        const Models::CraftModel& craft = *GameModels().craftModel;
        return Owned(recipe) > 0 || (craft.IsRecipeOpened(recipe.ID()) &&
                                     GameModels().levelingModel->PlayerLevel() >= craft.GetRecipeLevel(recipe.ID()));
    }

    void HideView() {
        // Several events can ask for this during the fade, such as a cancel followed by the
        // player's death. Only the first starts the animation, so Close is called once.
        if (std::exchange(isClosing, true)) return;
        View().PlayHideAnimation().OnComplete(this, [this] { Close(); });
    }

    void Rotate() {
        if (const PieceBehaviour* piece = Builder().SelectedPiece()) Builder().RotatePreview(piece->RotationAxis());
    }

    // Returns to the list and leaves the window open, unlike HideView.
    void Back() {
        Model().DeselectBuildingItem();
        Model().CancelBuildingMode();
        SetupView();
    }

    // The place button follows the build mode alone. Rotating also needs a selected piece that
    // does not require a socket.
    void UpdateBuildingButtons() {
        const bool placing = BuilderBehaviour::IsPlacing();
        const PieceBehaviour* piece = Builder().SelectedPiece();
        View().SetIsPlaceButtonActive(placing);
        View().SetIsRotateButtonActive(placing && piece && !piece->RequireSocket());
    }

    void SetupView() {
        const ItemDefinition* selected = Model().SelectedBuildingItem();
        View().ListPage().container->SetActive(!selected);
        View().DescriptionPage().container->SetActive(selected);
        if (selected) {
            ShowDescription(*selected);
        } else {
            ShowTabs();
            ShowCells();
            // Only the list needs rewinding, so the description page starts no routine.
            StartRoutine(RewindCells());
        }
        View().ViewWasUpdated();
    }

    void ShowTabs() {
        const auto& categories = Model().BuildingCategories();
        auto& tabs = View().ListPage().tabButtons;
        // Must come before the loop, which needs a tab for each category.
        ShowClonedRows(tabs, categories.size());
        for (size_t index = 0; index < categories.size(); ++index) {
            tabs[index]->SetText(categories[index].nameKey.Text());
            tabs[index]->SetIsSelected(index == selectedCategoryIndex);
            // Tabs outlive a redraw. Without this, each SetupView would add another listener, and
            // one tap would redraw the list several times.
            tabs[index]->RemoveAllListeners();
            tabs[index]->AddListener(this, [this, index] {
                selectedCategoryIndex = index;
                SetupView();
            });
        }
    }

    void ShowCells() {
        const auto& recipes = Model().BuildingCategories().at(selectedCategoryIndex).buildingRecipes;
        auto& cells = View().ListPage().itemViews;
        ShowClonedRows(cells, recipes.size());
        for (size_t index = 0; index < recipes.size(); ++index) {
            cells[index]->SetBuilding(*recipes[index], Owned(*recipes[index]), !IsAvailable(*recipes[index]));
            // Removing before adding keeps one subscription per cell over repeated redraws. Only
            // this handler is removed, so other listeners of the cell stay.
            cells[index]->OnClick.Remove(this, &PlaceBuildingViewController::Choose);
            cells[index]->OnClick.Add(this, &PlaceBuildingViewController::Choose);
        }
    }

    // The row has its new length only after a layout.
    Routine RewindCells() {
        co_await NextFrame();
        View().ListPage().itemsScroll->ScrollToStart();
    }

    // A locked building leads to its recipe in the hub's Craft tab instead of being selected. Once
    // the hub has been shown, its OnEndShow event closes this window.
    void Choose(BuildingItemView& cell) {
        const CraftingRecipe* recipe = CraftingRecipe::FindByID(cell.ID());
        if (!recipe) return;
        if (!IsAvailable(*recipe)) return GameModels().mainMenuViewModel->Show(MainMenuTabs::Craft, recipe->ID());
        Model().SelectBuildingItem(*recipe->MainOutput().definition);
        SetupView();
    }

    void ShowDescription(const ItemDefinition& item) {
        const PlaceBuildingView::ItemDescriptionPage& page = View().DescriptionPage();
        page.icon->SetSprite(item.Icon());
        page.itemName->SetText(LocalizedItemName(item));
        page.itemDescription->SetKey(Tables::Items, item.AttributeOr<std::string>("Description", ""));
        page.countText->SetText(OwnedCountText(PlayerInventory().GetItemAmount(item)));
        page.craftIngredientsView->UpdateIngredients(Model().FindRecipe(item));
    }

    size_t selectedCategoryIndex = 0;
    // Set from the first HideView until the next Show.
    bool isClosing = false;
};

class BuildingButtonView : public ClickViewBase {};

class BuildingButtonViewController : public ViewControllerBase<BuildingButtonView> {
    void Show() override {
        Listen(View().OnClick, this, [] {
            // The active views are asked each time rather than remembered, since the window is
            // also opened and closed from elsewhere. Closing here goes straight to GameViews and
            // skips the fade of HideView.
            const auto open = GameViews().ActiveViews(ViewConfigID::PlaceBuilding);
            if (open.empty()) {
                GameViews().Show(ViewConfigID::PlaceBuilding);
            } else {
                GameViews().Hide(open.front());
            }
        });
    }
};

class ActivateBuildingButtonViewController : public Controllers::ViewActivator<ViewConfigID::BuildingButton> {};

/// Holds the build window's place among the controllers. The button, the "Place" action and the storyline open the
/// window themselves, so this one opens none, and on its way out closes only one that it opened.
class ActivatePlaceBuildingViewController : public Controllers::ControllerBase {
    void OnDisable() override { placeBuildingView.Hide(); }

    ShownView placeBuildingView;
};

/// Leaves the hub for the build window, with the item ready to be placed.
class PlaceItemAction : public LocalizedItemAction {
public:
    PlaceItemAction() : LocalizedItemAction("Key_Place") {}

private:
    // Offered only while the main collection holds the item, the same collection whose updates
    // redraw the window.
    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override { return MainCollectionHolding(info) != nullptr; }

    void InvokeActionInternal(const ItemInfo& info, ItemUser*) override { OpenBuildWindow(info.item->Definition()); }
};

void OpenBuildWindow(const ItemDefinition& item) {
    // A window that is still fading out would take the selection with it.
    const auto open = GameViews().ActiveViews(ViewConfigID::PlaceBuilding);
    if (!open.empty()) GameViews().Hide(open.front());
    // Has to precede Show, whose SetupView reads the selection to open on the description. It also
    // has to follow the Hide above, which clears the selection.
    GameModels().buildingModel->SelectBuildingItem(item);
    GameModels().mainMenuViewModel->Hide();
    GameViews().Show(ViewConfigID::PlaceBuilding);
}

VELDRA_TYPE(PlaceBuildingViewController);
VELDRA_TYPE(BuildingButtonView);
VELDRA_TYPE(BuildingButtonViewController);
VELDRA_TYPE(ActivateBuildingButtonViewController);
VELDRA_TYPE(ActivatePlaceBuildingViewController);
VELDRA_TYPE(PlaceItemAction);

}  // namespace Veldra::Views
