/*
 * Stores what the hub should open with, then announces it.
 */
#include "framework/hub/main_menu_view_model.h"

namespace Veldra::Models {

VELDRA_MODEL(MainMenuViewModel, mainMenuViewModel);

void MainMenuViewModel::Show(MainMenuTabs tab, std::optional<uint32_t> recipeID, Veldra::QuestViewTabID questTab) {
    startTab = tab;
    selectCraftRecipeID = recipeID;
    questViewTabID = questTab;
    // Raised last, so that listeners read this request's values.
    OnShow.Raise();
}

}  // namespace Veldra::Models
