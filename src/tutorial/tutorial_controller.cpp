/*
 * Drives the tutorial from one saved number, the count of finished steps, which also picks the
 * step to run. Enabling starts a routine that waits for localization, subscribes to the player's
 * death and return, and then builds the steps. From there events drive it: a step's completion
 * raises the count and starts the next step, until none is left and the tutorial is marked
 * complete.
 */
#include "framework/controllers/controller_base.h"
#include "framework/models/models_holder.h"
#include "framework/settings/settings_models.h"
#include "framework/tutorial_model.h"
#include "player/death/player_death_model.h"
#include "player/vitals/vitals.h"
#include "tutorial/steps.h"

namespace Veldra::Controllers {

/// Runs the lessons in order, saves how many are done, and holds the current one back while the player is dead.
class TutorialController : public ControllerBase {
    static Models::TutorialModel& Progress() { return *GameModels().TutorialModel; }

    void OnEnable() override { StartRoutine(StartWhenReady()); }

    void OnDisable() override {
        if (!Engine::Current().IsShuttingDown()) StopCurrentStep();
        steps.clear();
    }

    Routine StartWhenReady() {
        co_await NextFrame();
        co_await Until([] { return GameModels().localizationModel->IsInitialized(); });
        if (Progress().IsTutorialComplete()) co_return;

        Listen(GameModels().playerHealthModel->OnDeath, this, &TutorialController::StopCurrentStep);
        Listen(GameModels().playerDeathModel->OnRestart, this, &TutorialController::StartCurrentTutorialStep);
        Listen(GameModels().playerDeathModel->OnResurrect, this, &TutorialController::StartCurrentTutorialStep);
        steps = Tutorial::MakeSteps();
        for (const auto& step : steps) Listen(step->OnStepComplete, this, &TutorialController::OnStepComplete);
        // A record that counts every lesson as done without the flag would hold the storyline back for good.
        if (Progress().CompletedStep() >= std::ssize(steps)) {
            CompleteTutorial();
            co_return;
        }
        // A player who is already dead here gets no step yet; OnRestart or OnResurrect starts it
        // later.
        if (!GameModels().playerHealthModel->IsEmpty()) StartCurrentTutorialStep();
    }

    Tutorial::TutorialStepBase* CurrentStep() const {
        // The count doubles as a zero-based index: with 3 steps done, steps[3] is the fourth. A
        // count equal to the size gives null, which OnStepComplete takes as the end.
        const auto index = static_cast<size_t>(Progress().CompletedStep());
        return index < steps.size() ? steps[index].get() : nullptr;
    }

    void StartCurrentTutorialStep() {
        if (Progress().IsTutorialComplete()) return;
        // Restart and resurrect both lead here, so a step still active is stopped before Start
        // runs again.
        StopCurrentStep();
        if (Tutorial::TutorialStepBase* step = CurrentStep()) return step->Start();
        Log::Error("Error: step {} not added", int64_t{Progress().CompletedStep()} + 1);
    }

    void StopCurrentStep() {
        for (const auto& step : steps) {
            if (step->IsActive()) step->Stop();
        }
    }

    void OnStepComplete(Tutorial::TutorialStepBase& step) {
        step.Stop();
        Progress().SetCompletedStep(Progress().CompletedStep() + 1);
        if (CurrentStep()) return StartCurrentTutorialStep();
        CompleteTutorial();
    }

    void CompleteTutorial() {
        Progress().SetIsTutorialComplete(true);
        // The steps themselves stay until OnDisable, so the one whose event led here is not
        // destroyed during its own call.
        StopListening();
    }

    std::vector<std::unique_ptr<Tutorial::TutorialStepBase>> steps;
};

VELDRA_TYPE(TutorialController);

}  // namespace Veldra::Controllers
