#pragma once

#include "framework/controllers/controller_base.h"
#include "framework/views/views_system.h"

namespace Veldra::Controllers {

/// A controller that shows one view for as long as it is enabled:
/// `class ActivateCoinsViewController : public ViewActivator<Views::ViewConfigID::Coins> {};`
template <Views::ViewConfigID Id>
class ViewActivator : public ControllerBase {
protected:
    void OnEnable() override { view.Show(Id); }
    void OnDisable() override { view.Hide(); }

    Views::ShownView view;
};

}  // namespace Veldra::Controllers
