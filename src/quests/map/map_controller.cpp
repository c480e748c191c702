/*
 * Passes the player's position to MapModel at intervals, and leaves it to the model to decide what
 * is new.
 */
#include "framework/controllers/controller_base.h"
#include "framework/scenes/scene_transition_model.h"
#include "quests/map/map_models.h"

namespace Veldra::Controllers {

/// Uncovers the map around the player every few seconds, on the island only.
class MapController : public ControllerBase {
    void Update() override {
        const Models::SceneTransitionModel& scenes = *GameModels().sceneTransitionModel;
        if (scenes.IsSceneTransition() || !scenes.IsInDefaultScene()) return;
        Models::MapModel& map = *GameModels().mapModel;
        // The time is noted only after a check, so time spent in a transition or off the island
        // counts towards the interval too.
        if (Time::Now() - lastCheckTime <= map.CheckOpenCellsInterval()) return;

        const Vec3 player = GameModels().playerGO->Position();
        map.CheckNewOpenCells(player.x, player.z);
        lastCheckTime = Time::Now();
    }

    double lastCheckTime = 0;
};

VELDRA_TYPE(MapController);

}  // namespace Veldra::Controllers
