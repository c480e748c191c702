#pragma once

#include <variant>

#include "framework/controllers/controller_base.h"
#include "framework/views/views_system.h"

namespace Veldra {
class CharacterLocomotion;
}

namespace Veldra::Controllers {

/// Loads the saved world scene at start-up, and moves the player between world scenes on request.
class SceneTransitionController : public ControllerBase {
protected:
    void OnEnable() override;
    void Start() override { StartRoutine(LoadFirstWorld()); }

private:
    /// Where the player is put: nowhere new, at the exit with this id, or at this position.
    using Arrival = std::variant<std::monostate, std::string, Vec3>;

    Routine LoadFirstWorld();
    void Request(int sceneIndex, Arrival arrival);
    Routine Transit(int sceneIndex, Arrival arrival);
    void CoverAndFreeze();
    void Announce(int sceneIndex);
    Routine Load(int sceneIndex, Arrival arrival);
    void Finish(int sceneIndex, const Arrival& arrival);
    void PlacePlayer(int sceneIndex, const Arrival& arrival);

    Views::ShownView view;
    Ref<CharacterLocomotion> locomotion;
    bool isSceneTransitionProcess = true;
};

}  // namespace Veldra::Controllers
