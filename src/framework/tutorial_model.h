#pragma once

#include "platform/storage/saver.h"

namespace Veldra::Models {

struct TutorialData {
    static void Describe(Schema<TutorialData>& schema);

    int completedStep = 0;
    bool isTutorialComplete = false;
    bool isBowTutorialComplete = false;
};

/// How far the player has come in the tutorials. Every assignment raises its event, also that of an equal value.
class TutorialModel : public Saved<TutorialData> {
public:
    int CompletedStep() const { return data.completedStep; }
    void SetCompletedStep(int step);
    bool IsTutorialComplete() const { return data.isTutorialComplete; }
    void SetIsTutorialComplete(bool value);
    bool IsBowTutorialComplete() const { return data.isBowTutorialComplete; }
    void SetIsBowTutorialComplete(bool value);

    Event<> OnTutorialStepCompleteChanged;
    Event<> OnIsTutorialCompleteChanged;
    Event<> OnIsBowTutorialCompleteChanged;

protected:
    void OnApplied() override;
};

}  // namespace Veldra::Models
