/*
 * Opens, fills and closes the settings window. The button's controller shows the window; the
 * window's controller pauses the game, puts a tab into the window's container and closes on the
 * close event or on the player's death. Hiding takes out the tab and lifts the pause again.
 */
#include "framework/models/game_pause_model.h"
#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "framework/widgets/button_views.h"
#include "player/vitals/vitals.h"

namespace Veldra::Views {

class SettingsView : public ClosableViewBase {
public:
    static void Describe(Schema<SettingsView>& schema) {
        // Brings in what the base class describes; the lines below name only the fields added
        // here.
        schema.Base<ClosableViewBase>();
        schema.Field(VELDRA_MEMBER(SettingsView, generalTabButton)).Required();
        schema.Field(VELDRA_MEMBER(SettingsView, graphicsTabButton)).Required();
        schema.Field(VELDRA_MEMBER(SettingsView, subViewsContainer)).Required();
    }

    Ref<TabsButtonView> generalTabButton, graphicsTabButton;
    Ref<GameObject> subViewsContainer;
};

/// Pauses the game and holds the general tab or the graphics tab; it opens on the general one.
class SettingsViewController : public ViewControllerBase<SettingsView> {
    void Show() override {
        Listen(View().OnClose, this, &SettingsViewController::Close);
        Listen(GameModels().playerHealthModel->OnDeath, this, &SettingsViewController::Close);
        Listen(View().generalTabButton->Clicks(), this, [this] { SelectTab(ViewConfigID::SettingsGeneral); });
        Listen(View().graphicsTabButton->Clicks(), this, [this] { SelectTab(ViewConfigID::SettingsGraphics); });
        SelectTab(ViewConfigID::SettingsGeneral);
        GameModels().gamePauseModel->Pause(Models::GamePauseSource::SettingsWindow);
    }

    void Hide() override {
        tabView.Hide();
        // Names the same source as the Pause in Show, so the two stay a pair.
        GameModels().gamePauseModel->Unpause(Models::GamePauseSource::SettingsWindow);
    }

    // Both buttons are set on each call, so the mark moves from one to the other. A press on the
    // tab already shown changes no view.
    void SelectTab(ViewConfigID tab) {
        View().generalTabButton->SetIsSelected(tab == ViewConfigID::SettingsGeneral);
        View().graphicsTabButton->SetIsSelected(tab == ViewConfigID::SettingsGraphics);
        if (!GameViews().IsShow(tab)) tabView.Show(tab, View().subViewsContainer.Get());
    }

    // One handle serves both tabs, so Hide needs no knowledge of which is open.
    ShownView tabView;
};

class SettingsButtonView : public ClickViewBase {};

class SettingsButtonViewController : public ViewControllerBase<SettingsButtonView> {
    void Show() override {
        Listen(View().OnClick, this, [] { GameViews().Show(ViewConfigID::Settings); });
    }
};

VELDRA_TYPE(SettingsView);
VELDRA_TYPE(SettingsViewController);
VELDRA_TYPE(SettingsButtonView);
VELDRA_TYPE(SettingsButtonViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateSettingsButtonController : public ViewActivator<Views::ViewConfigID::SettingsButton> {};

VELDRA_TYPE(ActivateSettingsButtonController);

}  // namespace Veldra::Controllers
