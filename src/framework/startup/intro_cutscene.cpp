/*
 * Plays the configured steps in order while the stored finished flag is 0, and otherwise goes
 * straight to the ship object. Both paths end by setting the initialised flag, which the start
 * scene's gate can wait for. Each step fades its groups in, waits for a tap or a timeout, and
 * fades its closing groups out before the next step begins.
 */
#include "framework/startup/intro_cutscene.h"

#include "platform/storage/preferences.h"
#include "platform/ui/ui_tweens.h"

namespace Veldra {

VELDRA_TYPE(StartCutsceneController);

void CutsceneStep::Describe(Schema<CutsceneStep>& schema) {
    schema.Field(VELDRA_MEMBER(CutsceneStep, enableOnStartObjects));
    schema.Field(VELDRA_MEMBER(CutsceneStep, disableOnEndObjects));
    schema.Field(VELDRA_MEMBER(CutsceneStep, enableAnimationTime));
    schema.Field(VELDRA_MEMBER(CutsceneStep, dsiableAnimationTime));
    schema.Field(VELDRA_MEMBER(CutsceneStep, durationToSkipTime));
    schema.Field(VELDRA_MEMBER(CutsceneStep, fullDurationTime));
}

void StartCutsceneController::Describe(Schema<StartCutsceneController>& schema) {
    schema.Field(VELDRA_MEMBER(StartCutsceneController, steps));
    schema.Field(VELDRA_MEMBER(StartCutsceneController, ship)).Required();
    schema.Field(VELDRA_MEMBER(StartCutsceneController, skipText)).Required();
    schema.Field(VELDRA_MEMBER(StartCutsceneController, localizationInitialization));
    schema.Method(VELDRA_MEMBER(StartCutsceneController, ScreenTap));
}

void StartCutsceneController::Start() {
    skipText->SetActive(false);
    if (Engine::Get<Preferences>().GetInt(FinishedKey) == 0) {
        StartRoutine(Play());
        return;
    }
    ship->SetActive(true);
    SetIsInitialized(true);
}

Routine StartCutsceneController::Play() {
    // An unset reference counts as ready, so the intro also runs without that initialiser.
    co_await Until([this] { return !localizationInitialization || localizationInitialization->IsInitialized(); });
    for (const CutsceneStep& step : steps) co_await PlayStep(step);
    // Written only after the last step, so a player who quits midway gets the intro from its first
    // step again.
    Engine::Get<Preferences>().SetInt(FinishedKey, 1);
    skipText->SetActive(false);
    SetIsInitialized(true);
}

Routine StartCutsceneController::PlayStep(const CutsceneStep& step) {
    const double stepStartTime = Time::Now();
    for (CanvasGroup* group : step.enableOnStartObjects) {
        group->Owner().SetActive(true);
        group->SetAlpha(0);
        Tweens::Fade(*group, 1, step.enableAnimationTime);
    }
    co_await Seconds(step.durationToSkipTime);
    skipText->SetActive(true);
    // The full duration counts from the start of the step: with the defaults 3 and 8, the wait for
    // a tap lasts up to 5 seconds. `LateUpdate` clears the flag, so a tap from an earlier frame
    // does not carry over.
    co_await Until([&] { return screenTaped || Time::Now() - stepStartTime > step.fullDurationTime; });

    for (CanvasGroup* group : step.disableOnEndObjects) {
        Tweens::Fade(*group, 0, step.dsiableAnimationTime).OnComplete(group, [group] {
            group->Owner().SetActive(false);
        });
    }
    co_await Seconds(step.dsiableAnimationTime);
}

}  // namespace Veldra
