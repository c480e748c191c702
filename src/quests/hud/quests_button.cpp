/*
 * Puts the quests button on the HUD once the tutorial is complete, and opens the quests tab of the
 * main menu on a click. One controller decides when the view is there, and the other answers its
 * click.
 */
#include "framework/controllers/controller_base.h"
#include "framework/hub/main_menu_view_model.h"
#include "framework/tutorial_model.h"
#include "framework/views/view_controller_base.h"

namespace Veldra::Views {

class QuestsButtonView : public ClickViewBase {};

/// Opens the storyline from the HUD.
class QuestsButtonViewController : public ViewControllerBase<QuestsButtonView> {
    void Show() override {
        Listen(View().OnClick, this, [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::Quests); });
    }
};

VELDRA_TYPE(QuestsButtonView);
VELDRA_TYPE(QuestsButtonViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

/// Shows the quests button from the end of the tutorial on.
class ActivateQuestsButtonController : public ControllerBase {
    void OnEnable() override {
        Listen(GameModels().TutorialModel->OnIsTutorialCompleteChanged, this,
               &ActivateQuestsButtonController::ShowIfDue);
        // The tutorial may be over before this controller is enabled, and then no change would
        // announce it.
        ShowIfDue();
    }

    void OnDisable() override { view.Hide(); }

    void ShowIfDue() {
        // The check of view keeps a button that is already shown from being shown again.
        if (!view && GameModels().TutorialModel->IsTutorialComplete()) view.Show(Views::ViewConfigID::QuestsButton);
    }

    Views::ShownView view;
};

VELDRA_TYPE(ActivateQuestsButtonController);

}  // namespace Veldra::Controllers
