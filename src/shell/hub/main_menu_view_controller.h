#pragma once

#include "framework/controllers/controller_base.h"
#include "framework/hub/main_menu_view.h"
#include "framework/views/view_controller_base.h"

namespace Veldra::Views {

/// Switches the hub's tabs, and keeps the game paused while the hub is open.
class MainMenuViewController : public ViewControllerBase<MainMenuView> {
protected:
    void Show() override;
    void Hide() override;

private:
    void ShowQuestsButton();
    void OpenTab(MainMenuTabs tab);
    void ShowCoins();

    ShownView openTabView;
};

}  // namespace Veldra::Views

namespace Veldra::Controllers {

/// Opens and closes the hub when its model asks.
class ActivateMainMenuViewController : public ControllerBase {
protected:
    void OnEnable() override;
    void OnDisable() override { HideView(); }

private:
    void ShowView();
    void HideView() { view.Hide(); }

    Views::ShownView view;
};

}  // namespace Veldra::Controllers
