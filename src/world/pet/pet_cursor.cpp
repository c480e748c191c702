#include "framework/hub/main_menu_view_model.h"
#include "player/interaction/cursor.h"

namespace Veldra::Views {

class PetCursorViewController : public CursorViewController<> {
    // The pet is so often in view that a tap on the look pad must not count.
    void Show() override { Listen(View().OnPressed, this, &PetCursorViewController::Use); }
    void Interact(GameObject&) override { GameModels().mainMenuViewModel->Show(MainMenuTabs::Pet); }
};

VELDRA_TYPE(PetCursorViewController);

}  // namespace Veldra::Views
