#pragma once

#include <map>

#include "framework/controllers/controller_base.h"
#include "framework/hub/main_menu_view_model.h"
#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"

namespace Veldra::Views {

using MainMenuTabsDictionary = std::map<MainMenuTabs, Ref<TabsButtonView>>;

/// The hub: a row of tabs, the coin balance, and room for one tab's view.
class MainMenuView : public ViewBase {
public:
    static void Describe(Schema<MainMenuView>& schema);

    const MainMenuTabsDictionary& TabButtons() const { return tabButtons; }
    GameObject& SubViewsContainer() const { return *subViewsContainer; }
    Label& CoinsText() const { return *coinsText; }
    void Close() { OnClose.Raise(); }

    Event<> OnClose;

private:
    MainMenuTabsDictionary tabButtons;
    Ref<GameObject> subViewsContainer;
    Ref<Label> coinsText;
};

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
