#pragma once

#include <map>

#include "framework/hub/main_menu_view_model.h"
#include "framework/views/view_base.h"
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

}  // namespace Veldra::Views
