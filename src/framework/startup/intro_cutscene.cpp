#include "framework/startup/intro_cutscene.h"

#include "platform/storage/preferences.h"
#include "platform/ui/ui_tweens.h"

namespace Veldra {

VELDRA_TYPE(StartCutsceneController);

void CutsceneStep::Describe(Schema<CutsceneStep>& schema) {
    schema.Field("enableOnStartObjects", &CutsceneStep::enableOnStartObjects);
    schema.Field("disableOnEndObjects", &CutsceneStep::disableOnEndObjects);
    schema.Field("enableAnimationTime", &CutsceneStep::enableAnimationTime);
    schema.Field("dsiableAnimationTime", &CutsceneStep::dsiableAnimationTime);
    schema.Field("durationToSkipTime", &CutsceneStep::durationToSkipTime);
    schema.Field("fullDurationTime", &CutsceneStep::fullDurationTime);
}

void StartCutsceneController::Describe(Schema<StartCutsceneController>& schema) {
    schema.Field("steps", &StartCutsceneController::steps);
    schema.Field("ship", &StartCutsceneController::ship).Required();
    schema.Field("skipText", &StartCutsceneController::skipText).Required();
    schema.Field("localizationInitialization", &StartCutsceneController::localizationInitialization);
    schema.Method("ScreenTap", &StartCutsceneController::ScreenTap);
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
    co_await Until([this] { return !localizationInitialization || localizationInitialization->IsInitialized(); });
    for (const CutsceneStep& step : steps) co_await PlayStep(step);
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
    co_await Until([&] { return screenTaped || Time::Now() - stepStartTime > step.fullDurationTime; });

    for (CanvasGroup* group : step.disableOnEndObjects) {
        Tweens::Fade(*group, 0, step.dsiableAnimationTime).OnComplete(group, [group] {
            group->Owner().SetActive(false);
        });
    }
    co_await Seconds(step.dsiableAnimationTime);
}

}  // namespace Veldra
