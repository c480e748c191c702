/*
 * Holds back a controller's start until the tutorial is complete, whether that happens later or
 * was already so when the controller was enabled.
 */
#include "quests/after_tutorial_controller.h"

#include "framework/models/models_holder.h"
#include "framework/tutorial_model.h"

namespace Veldra::Controllers {

void AfterTutorialController::OnEnable() {
    isWaitingForTutorial = true;
    Listen(GameModels().TutorialModel->OnIsTutorialCompleteChanged, this,
           &AfterTutorialController::OnIsTutorialCompleteChanged);
    // Asked directly as well, because a tutorial finished earlier may raise no further change.
    OnIsTutorialCompleteChanged();
}

void AfterTutorialController::OnIsTutorialCompleteChanged() {
    // Clearing the flag below keeps later changes from starting Initialize a second time.
    if (!isWaitingForTutorial || !GameModels().TutorialModel->IsTutorialComplete()) return;
    isWaitingForTutorial = false;
    StartRoutine(InitializeNextFrame());
}

Routine AfterTutorialController::InitializeNextFrame() {
    co_await NextFrame();
    Initialize();
}

}  // namespace Veldra::Controllers
