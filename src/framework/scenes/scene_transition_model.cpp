/*
 * Holds the state of world-scene changes and raises events for whoever carries them out; no scene
 * is loaded here. The saved data has just the current scene's index, so the progress, the flag and
 * the two ends of a transition begin at their defaults on each launch.
 */
#include "framework/scenes/scene_transition_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(SceneTransitionModel, sceneTransitionModel);

void SceneTransitionData::Describe(Schema<SceneTransitionData>& schema) {
    schema.Field(VELDRA_MEMBER(SceneTransitionData, currentSceneIndex));
}

void SceneTransitionModel::Describe(Schema<SceneTransitionModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(SceneTransitionModel, defaultSceneIndex));
    schema.Field(VELDRA_MEMBER(SceneTransitionModel, sceneDefaultExitPoints));
    schema.Field(VELDRA_MEMBER(SceneTransitionModel, defaultSceneDefaultExitPoint));
}

void SceneTransitionModel::SetSceneTransitionProgress(float progress) {
    // Stored before the event, which carries no value: listeners read the new progress from the
    // model.
    sceneTransitionProgress = progress;
    OnSceneTransitionProgressChanged.Raise();
}

GameObject* SceneTransitionModel::GetSceneDefaultExitPoint(int sceneIndex) const {
    if (const auto* point = FindIn(sceneDefaultExitPoints, sceneIndex)) return *point;
    Log::Error("Error: Can't find default position for scene with index {}", sceneIndex);
    return defaultSceneDefaultExitPoint;
}

}  // namespace Veldra::Models
