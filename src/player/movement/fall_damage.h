#pragma once

#include "framework/controllers/controller_base.h"

namespace Veldra::Controllers {

/// Hurts the player after a high fall, unless deep enough water breaks it.
class FallDamageController : public ControllerBase {
    void OnEnable() override;
    void Land(float fallHeight);
};

}  // namespace Veldra::Controllers
