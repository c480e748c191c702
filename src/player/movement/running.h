#pragma once

#include "framework/controllers/controller_base.h"

namespace Veldra {
class CharacterLocomotion;
}

namespace Veldra::Controllers {

/// The run toggle. Running spends stamina and ends when the player stops or is spent; otherwise stamina comes back.
class StaminaController : public ControllerBase {
public:
    static void Describe(Schema<StaminaController>& schema);

private:
    void OnEnable() override;
    void Update() override;
    void ApplyRunning();

    std::string runButtonName = "Run";

    Ref<CharacterLocomotion> characterLocomotion;
    bool movingLastFrame = false;
};

}  // namespace Veldra::Controllers
