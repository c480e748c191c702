#include "framework/scenes/scene_transition_model.h"
#include "framework/startup/load_main_scene.h"
#include "framework/models/models_holder.h"
#include "tour/tour.h"

namespace Veldra {

VELDRA_TOUR_STOP(Loading) {
    tour.Boot(ShippedContent(), LoadMainScene::MainSceneIndex);
    if (!tour.RunUntil([] { return GameModels().sceneTransitionModel->SceneTransitionProgress() > 0; })) return;
    tour.TakePicture("loading");
    tour.TakePicture("loading_tablet", Tour::Tablet);
}

}  // namespace Veldra
