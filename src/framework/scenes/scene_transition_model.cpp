#include "framework/scenes/scene_transition_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(SceneTransitionModel, sceneTransitionModel);

void SceneTransitionData::Describe(Schema<SceneTransitionData>& schema) {
    schema.Field("currentSceneIndex", &SceneTransitionData::currentSceneIndex);
}

void SceneTransitionModel::Describe(Schema<SceneTransitionModel>& schema) {
    schema.Base<Saved>();
    schema.Field("defaultSceneIndex", &SceneTransitionModel::defaultSceneIndex);
    schema.Field("sceneDefaultExitPoints", &SceneTransitionModel::sceneDefaultExitPoints);
    schema.Field("defaultSceneDefaultExitPoint", &SceneTransitionModel::defaultSceneDefaultExitPoint);
}

void SceneTransitionModel::SetSceneTransitionProgress(float progress) {
    sceneTransitionProgress = progress;
    OnSceneTransitionProgressChanged.Raise();
}

GameObject* SceneTransitionModel::GetSceneDefaultExitPoint(int sceneIndex) const {
    if (const auto* point = FindIn(sceneDefaultExitPoints, sceneIndex)) return *point;
    Log::Error("Error: Can't find default position for scene with index {}", sceneIndex);
    return defaultSceneDefaultExitPoint;
}

}  // namespace Veldra::Models
