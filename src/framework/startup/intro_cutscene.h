#pragma once

#include <vector>

#include "framework/startup/initializable_behaviour.h"
#include "platform/ui/canvas.h"

namespace Veldra {

struct CutsceneStep {
    static void Describe(Schema<CutsceneStep>& schema);

    std::vector<Ref<CanvasGroup>> enableOnStartObjects;
    std::vector<Ref<CanvasGroup>> disableOnEndObjects;
    float enableAnimationTime = 0.1f;
    float dsiableAnimationTime = 0.1f;
    float durationToSkipTime = 3;
    float fullDurationTime = 8;
};

/// Plays the illustrated intro until it has once been seen to its end.
class StartCutsceneController : public InitializableBehaviour {
public:
    static constexpr char FinishedKey[] = "CutsceneFinished";

    static void Describe(Schema<StartCutsceneController>& schema);

    /// Skips the rest of the current step, if that can be skipped in this frame.
    void ScreenTap() { screenTaped = true; }

protected:
    void Start() override;
    void LateUpdate() override { screenTaped = false; }

private:
    Routine Play();
    Routine PlayStep(const CutsceneStep& step);

    std::vector<CutsceneStep> steps;
    /// What is shown instead once the intro has been seen.
    Ref<GameObject> ship;
    Ref<GameObject> skipText;
    Ref<InitializableBehaviour> localizationInitialization;
    bool screenTaped = false;
};

}  // namespace Veldra
