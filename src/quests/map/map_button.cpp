/*
 * Puts the map button on the HUD through a ViewActivator, and opens the map window when it is
 * clicked.
 */
#include "framework/views/view_activator.h"
#include "framework/views/view_controller_base.h"

namespace Veldra::Views {

class MapButtonView : public ClickViewBase {};

/// Opens the map from the HUD.
class MapButtonViewController : public ViewControllerBase<MapButtonView> {
    void Show() override { Listen(View().OnClick, this, &MapButtonViewController::OpenMap); }

    void OpenMap() {
        // A click while the map is already up does nothing, so the window is not shown a second
        // time.
        if (!GameViews().IsShow(ViewConfigID::Map)) GameViews().Show(ViewConfigID::Map);
    }
};

VELDRA_TYPE(MapButtonView);
VELDRA_TYPE(MapButtonViewController);

}  // namespace Veldra::Views

namespace Veldra::Controllers {

class ActivateMapButtonController : public ViewActivator<Views::ViewConfigID::MapButton> {};

VELDRA_TYPE(ActivateMapButtonController);

}  // namespace Veldra::Controllers
