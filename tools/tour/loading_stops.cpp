#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/views/views_system.h"
#include "tour/tour.h"

namespace Veldra {

VELDRA_TOUR_STOP(Loading) {
    // A real load is over in fewer frames than a picture takes.
    tour.BootWorld();
    GameModels().sceneTransitionModel->SetSceneTransitionProgress(0.55f);
    GameViews().Show(Views::ViewConfigID::SceneLoading);
    tour.TakePicture("loading");
    tour.TakePicture("loading_tablet", Tour::Tablet);
}

}  // namespace Veldra
