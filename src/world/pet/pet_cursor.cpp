#include "framework/hub/main_menu_view_model.h"
#include "framework/views/cursor.h"

namespace Veldra::Views {

/// Takes no record: there is one pet, and the window is about it.
class PetCursorViewController : public ViewControllerBase<InteractCursorView> {
    // The pet is so often in view that a tap on the look pad must not count.
    void Show() override {
        Listen(View().OnPressed, this, [] { GameModels().mainMenuViewModel->Show(MainMenuTabs::Pet); });
    }
};

VELDRA_TYPE(PetCursorViewController);

}  // namespace Veldra::Views
