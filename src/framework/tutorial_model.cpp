/*
 * Each setter stores its value before it raises the event, so a handler that reads the model back
 * gets the new state.
 */
#include "framework/tutorial_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(TutorialModel, TutorialModel);

void TutorialData::Describe(Schema<TutorialData>& schema) {
    schema.Field(VELDRA_MEMBER(TutorialData, completedStep));
    schema.Field(VELDRA_MEMBER(TutorialData, isTutorialComplete));
    schema.Field(VELDRA_MEMBER(TutorialData, isBowTutorialComplete));
}

void TutorialModel::SetCompletedStep(int step) {
    data.completedStep = step;
    OnTutorialStepCompleteChanged.Raise();
}

void TutorialModel::SetIsTutorialComplete(bool value) {
    data.isTutorialComplete = value;
    OnIsTutorialCompleteChanged.Raise();
}

void TutorialModel::SetIsBowTutorialComplete(bool value) {
    data.isBowTutorialComplete = value;
    OnIsBowTutorialCompleteChanged.Raise();
}

// Raises both events whatever the flags hold, so a handler must read the flag and not take the
// event itself to mean that a tutorial was completed.
void TutorialModel::OnApplied() {
    OnIsTutorialCompleteChanged.Raise();
    OnIsBowTutorialCompleteChanged.Raise();
}

}  // namespace Veldra::Models
