#pragma once

#include "framework/controllers/controller_base.h"

namespace Veldra::Controllers {

/// Base of the controllers whose work begins one frame after the tutorial is complete.
class AfterTutorialController : public ControllerBase {
protected:
    /// Runs once each time the controller is enabled, when every saved record has been applied.
    virtual void Initialize() = 0;

    void OnEnable() override;

private:
    void OnIsTutorialCompleteChanged();
    Routine InitializeNextFrame();

    bool isWaitingForTutorial = false;
};

}  // namespace Veldra::Controllers
