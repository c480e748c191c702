/*
 * Opens the main menu on its Talents tab when the button is clicked, and shows a badge while free
 * talent points remain. The badge follows two events, since the free points change both when
 * points are spent or reset and when the player's level changes.
 */
#include "framework/hub/main_menu_view_model.h"
#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"
#include "player/leveling/leveling.h"
#include "player/talents/talents.h"

namespace Veldra::Views {

class TalentsButtonView : public ClickViewBase {};

class TalentsButtonViewController : public ViewControllerBase<TalentsButtonView> {
    void Show() override {
        Listen(View().OnClick, this, [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::Talents); });
    }
};

/// Shows a badge while there are talent points to spend.
class TalentsNotificationActivator : public Component {
public:
    static void Describe(Schema<TalentsNotificationActivator>& schema) {
        schema.Field(VELDRA_MEMBER(TalentsNotificationActivator, notificationObject)).Required();
    }

protected:
    void OnEnable() override {
        // The events report only later changes, so the badge is first set from the present state.
        Refresh();
        Listen(GameModels().playerAttributesModel->OnSpendedPointsChanged, this,
               &TalentsNotificationActivator::Refresh);
        Listen(GameModels().levelingModel->OnLevelChanged, this, &TalentsNotificationActivator::Refresh);
    }

private:
    // The count comes through the model's delegate, so the badge and the talents window show the
    // same number.
    void Refresh() { notificationObject->SetActive(GameModels().playerAttributesModel->GetAvailableFreePoints() > 0); }

    Ref<GameObject> notificationObject;
};

VELDRA_TYPE(TalentsButtonView);
VELDRA_TYPE(TalentsButtonViewController);
VELDRA_TYPE(TalentsNotificationActivator);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateTalentsButtonController : public ViewActivator<Views::ViewConfigID::TalentsButton> {};

VELDRA_TYPE(ActivateTalentsButtonController);

}  // namespace Veldra::Controllers
