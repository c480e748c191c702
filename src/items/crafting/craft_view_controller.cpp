/*
 * Runs the craft tab: it draws the recipe table, the chosen recipe and the points, and turns
 * clicks into crafting, unlocking and resetting. The chosen recipe is the one piece of state that
 * the drawing and the actions share. Actions change the models or the inventory and do not redraw
 * the tab themselves; the events listened to in Show lead back to Refresh. A second, small
 * controller opens this tab from its HUD button.
 */
#include "framework/general_sounds_model.h"
#include "framework/hub/main_menu_view_model.h"
#include "framework/popups/question_popup.h"
#include "framework/purchases/purchases_model.h"
#include "framework/views/view_activator.h"
#include "framework/widgets/button_views.h"
#include "items/crafting/craft_ingredients_view.h"
#include "items/crafting/craft_model.h"
#include "items/crafting/craft_view.h"
#include "items/inventory/player_inventory.h"
#include "items/views/localized_item_description.h"
#include "monetization/store/store_window.h"
#include "platform/localization/localization.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/row_cloning.h"
#include "player/leveling/leveling.h"

namespace Veldra::Views {
namespace {

Models::CraftModel& Recipes() { return *GameModels().craftModel; }
int PlayerLevel() { return GameModels().levelingModel->PlayerLevel(); }
// Grows with the points spent: 5 points at the default price of 1 each cost 5 coins.
int ResetPrice() { return Recipes().GetSpendedCraftPoints() * Recipes().ResetOnePointPrice(); }

class CraftViewController : public ViewControllerBase<CraftView> {
    void Show() override;
    void Hide() override;

    void Refresh();
    void ShowRecipeButtons();
    void ShowCraftButtons();
    void ShowSelectedRecipe();
    void ShowCraftPoints();

    void Select(uint32_t recipeID);
    void Craft();
    void Unlock();
    void AskToReset();
    void PayForReset();

    /// None for an id that no recipe has.
    const CraftingRecipe* selectedRecipe = nullptr;
    // Held as a member so that Hide can take the question away together with the tab.
    ShownView questionPopupView;
};

// The order matters. The ingredients view gets its inventory before Refresh updates it, and the
// list goes to its start before Select scrolls to the chosen recipe, which would otherwise be
// undone.
void CraftViewController::Show() {
    CraftView& view = View();
    view.craftIngredientsView->Initialize(PlayerInventory());
    view.recipesScrollbar->ScrollToStart();
    // Makes the recipe buttons match the table, so it has to run before the loop below listens to
    // their clicks.
    Refresh();

    Listen(view.OnClose, this, [this] { Close(); });
    Listen(view.craftButton->Clicks(), this, &CraftViewController::Craft);
    Listen(view.unlockButton->Clicks(), this, &CraftViewController::Unlock);
    Listen(view.resetButton->Clicks(), this, &CraftViewController::AskToReset);
    Listen(Recipes().OnRecipeOpened, this, &CraftViewController::Refresh);
    Listen(Recipes().OnCraftPointsReseted, this, &CraftViewController::Refresh);
    Listen(GameModels().levelingModel->OnLevelChanged, this, &CraftViewController::Refresh);
    // Whether the recipe can be crafted depends on what the bag holds, so a change there redraws
    // the tab too.
    Listen(PlayerInventory().MainItemCollection().OnUpdate, this, &CraftViewController::Refresh);
    for (RecipeButtonView* button : view.recipeButtons) Listen(button->OnClick, this, &CraftViewController::Select);

    // The first button is the fallback when no recipe was asked for. The argument of value_or is
    // worked out in either case, so there must be at least one button even when an id was given.
    Select(GameModels().mainMenuViewModel->SelectCraftRecipeID().value_or(view.recipeButtons.front()->RecipeID()));
}

void CraftViewController::Hide() { questionPopupView.Hide(); }

// Keeps the current choice: the selection marks are set in Select alone.
void CraftViewController::Refresh() {
    ShowRecipeButtons();
    ShowCraftButtons();
    ShowSelectedRecipe();
    ShowCraftPoints();
}

void CraftViewController::ShowRecipeButtons() {
    const std::vector<Models::RecipeData>& rows = Recipes().RecipeDatas();
    // Brings the buttons in line with the rows first, because the loop uses one index for both.
    ShowClonedRows(View().recipeButtons, rows.size());
    for (size_t index = 0; index < rows.size(); ++index) {
        const Models::RecipeData& row = rows[index];
        RecipeButtonView& button = *View().recipeButtons[index];
        button.SetRecipe(*row.recipe);
        button.SetIsLocked(!Recipes().IsRecipeOpened(row.recipe->ID()), PlayerLevel() < row.openLevel);
    }
}

// At most one of the craft button, the unlock button and the locked note is on show. For a recipe
// of level 5 and a player of level 4, both buttons are hidden and the note gives the 5. At level 5
// the unlock button appears, or the craft button if the recipe is already open.
void CraftViewController::ShowCraftButtons() {
    CraftView& view = View();
    // With no recipe chosen, hasLevel is false, so the 0 only feeds texts and states of controls
    // that are hidden.
    const uint32_t id = selectedRecipe ? selectedRecipe->ID() : 0;
    const bool hasLevel = selectedRecipe && PlayerLevel() >= Recipes().GetRecipeLevel(id);
    const bool isOpened = Recipes().IsRecipeOpened(id);

    view.craftButton->Owner().SetActive(hasLevel && isOpened);
    // A lack of ingredients greys the button out but does not hide it.
    view.craftButton->SetInteractable(selectedRecipe &&
                                      CraftingProcessor::CanCraft(*selectedRecipe, PlayerInventory()));
    view.unlockButton->Owner().SetActive(hasLevel && !isOpened);
    view.unlockButton->SetInteractable(Recipes().CanOpenRecipe(id, PlayerLevel()));
    view.unlockCraftPointsText->SetText(FormatNumber(Recipes().GetRecipeCost(id)));
    view.lockedDescriptionGO->SetActive(selectedRecipe && !hasLevel);
    view.lockedDescriptionText->SetText(
        FormatText("{0} {1}", Localize(Tables::UI, "Key_Unlocks_At"), Recipes().GetRecipeLevel(id)));
}

void CraftViewController::ShowSelectedRecipe() {
    View().craftIngredientsView->UpdateIngredients(selectedRecipe);
    View().itemDescription->SetValue(selectedRecipe ? ItemInfo::Of(selectedRecipe->MainOutput()) : ItemInfo());
}

void CraftViewController::ShowCraftPoints() {
    // With the default 2 points per level, a player of level 4 has earned 2 * (4 - 1) = 6; after
    // spending 5, the label shows 1.
    const int unspent = Recipes().GetNotSpendedCraftPoints(PlayerLevel());
    View().craftPointsText->SetText(FormatText("{0} {1}", Localize(Tables::UI, "Key_Craft_Points"), unspent));
    View().resetButton->Owner().SetActive(Recipes().GetSpendedCraftPoints() > 0);
    View().resetPriceText->SetText(FormatNumber(ResetPrice()));
}

// A recipe outside the table can still be found and shown, but then no button is marked or
// scrolled to. The locks and the points do not depend on the choice, so they are not redrawn here.
void CraftViewController::Select(uint32_t recipeID) {
    selectedRecipe = CraftingRecipe::FindByID(recipeID);
    for (RecipeButtonView* button : View().recipeButtons) {
        button->SetIsSelected(button->RecipeID() == recipeID);
        if (button->RecipeID() == recipeID) View().recipesScrollbar->Reveal(RectTransform::Of(button->Owner()));
    }
    ShowCraftButtons();
    ShowSelectedRecipe();
}

void CraftViewController::Craft() {
    const CraftingRecipe* recipe = selectedRecipe;
    // The result of the attempt decides, not the state of the button, so a failed craft raises no
    // event and plays neither animation nor sound.
    if (!recipe || !CraftingProcessor::Craft(*recipe, PlayerInventory())) return;
    Recipes().ItemCrafted(recipe->MainOutput());
    View().PlayCraftAnimation();
    GameModels().generalSoundsModel->PlaySound(&Models::GeneralSoundsModel::Sounds::craft);
}

void CraftViewController::Unlock() {
    // AddOpenRecipe leaves the check of the points to its caller. CanOpenRecipe does not look at
    // the level; that condition is kept by ShowCraftButtons, which hides the unlock button below
    // it.
    if (!selectedRecipe || !Recipes().CanOpenRecipe(selectedRecipe->ID(), PlayerLevel())) return;
    Recipes().AddOpenRecipe(selectedRecipe->ID());
}

// A player who cannot pay is sent to the coin store and is not asked the question.
void CraftViewController::AskToReset() {
    if (!GameModels().purchasesModel->IsCanMakePurchaseForCoins(PurchaseId::ResetCraftPointsCoins, ResetPrice())) {
        return OpenStore(StoreTabs::Coins);
    }
    questionPopupView.Hold(
        AskYesOrNo(Localize(Tables::UI, "Key_Reset_Craft_Points"), {this, &CraftViewController::PayForReset}));
}

// The price is worked out again at the moment of payment, and the points come back only once the
// purchase reports success.
void CraftViewController::PayForReset() {
    const auto reset = [](bool succeeded, const PurchaseReward*) {
        if (succeeded) Recipes().ResetSpendedCraftPoints();
    };
    GameModels().purchasesModel->MakePurchaseForCoins(PurchaseId::ResetCraftPointsCoins, ResetPrice(), {this, reset});
}

class CraftButtonViewController : public ViewControllerBase<CraftButtonView> {
    void Show() override {
        Listen(View().OnClick, this, [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::Craft); });
    }
};

}  // namespace

VELDRA_TYPE(CraftViewController);
VELDRA_TYPE(CraftButtonViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {
namespace {

// Handles only the presence of the HUD button; its click belongs to CraftButtonViewController.
class ActivateCraftButtonController : public ViewActivator<Views::ViewConfigID::CraftButton> {};

}  // namespace

VELDRA_TYPE(ActivateCraftButtonController);

}  // namespace Veldra::Controllers
