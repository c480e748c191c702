#pragma once

#include "framework/models/models_holder.h"

namespace Veldra::Controllers {

/// Base of every feature controller. It works between its enable and disable steps, on an object of its own that is
/// named after its `ControllerID` and that only `ControllersSystem` switches.
class ControllerBase : public Component {};

}  // namespace Veldra::Controllers
