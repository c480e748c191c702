/*
 * Carries the player from one world scene to another behind a loading screen. The start-up load
 * and later requests share one path: cover the screen and freeze the player, announce the target
 * in the transition model, load the scene additively while passing on its progress, then record
 * the new scene and place the player. One flag, set from construction until the first arrival and
 * again during a transit, turns away requests made in the meantime.
 */
#include "shell/scenes/scene_transition_controller.h"

#include "framework/scenes/scene_transition_model.h"
#include "platform/character/character_locomotion.h"
#include "platform/scene/scenes.h"
#include "platform/storage/save_system.h"
#include "shell/scenes/scene_doors.h"

namespace Veldra::Controllers {
namespace {

/// The start scene and the main scene come before.
constexpr int FirstWorldSceneIndex = 2;

Models::SceneTransitionModel& Model() { return *GameModels().sceneTransitionModel; }

// Indices 0 and 1 are refused even where such scenes exist; 2 is the first that can pass.
bool IsWorldScene(int sceneIndex) {
    return sceneIndex >= FirstWorldSceneIndex && Engine::Get<Scenes>().Exists(sceneIndex);
}

// The first exit with the id wins, and empty references are skipped. The default used otherwise
// may be null, which the caller has to handle.
const GameObject* FindExitPoint(int sceneIndex, const std::string& exitId) {
    for (const SceneExit* exit : Model().CurrentSceneExits()) {
        if (exit && exit->ExitID() == exitId) return &exit->ExitPoint();
    }
    return Model().GetSceneDefaultExitPoint(sceneIndex);
}

}  // namespace

VELDRA_TYPE(SceneTransitionController);

void SceneTransitionController::OnEnable() {
    if (const GameObject* player = GameModels().playerGO) locomotion = player->GetComponent<CharacterLocomotion>();
    Listen(Model().OnTransitScene, this, &SceneTransitionController::Request);
    Listen(Model().OnTransitScenePoint, this, &SceneTransitionController::Request);
}

Routine SceneTransitionController::LoadFirstWorld() {
    CoverAndFreeze();
    // By the next frame the saved scene index and the player's place have been restored.
    co_await NextFrame();

    // Left empty, it keeps the player where they are, which suits both a valid saved scene and the
    // case where none was saved.
    Arrival arrival;
    if (const int saved = Model().CurrentSceneIndex(); !IsWorldScene(saved)) {
        if (saved != Models::SceneTransitionData::NoScene) {
            Log::Error("The saved scene index {} names no world scene; loading the default world", saved);
            arrival = std::string();
            Engine::Get<SaveSystem>().Hold();
        }
        Model().SetCurrentSceneIndex(Model().DefaultSceneIndex());
    }
    Announce(Model().CurrentSceneIndex());
    co_await Load(Model().CurrentSceneIndex(), arrival);
}

void SceneTransitionController::Request(int sceneIndex, Arrival arrival) {
    // A request during a load is dropped, not queued, and so is one for the scene the player is
    // already in.
    if (isSceneTransitionProcess || sceneIndex == Model().CurrentSceneIndex()) return;
    if (!IsWorldScene(sceneIndex)) {
        Log::Error("Refusing a transition to scene index {}, which names no world scene", sceneIndex);
        return;
    }
    StartRoutine(Transit(sceneIndex, std::move(arrival)));
}

Routine SceneTransitionController::Transit(int sceneIndex, Arrival arrival) {
    isSceneTransitionProcess = true;
    CoverAndFreeze();
    Announce(sceneIndex);
    // Announce has just copied the scene being left into the previous index, so the unload has to
    // come after it.
    Engine::Get<Scenes>().UnloadAsync(Model().PreviousSceneIndex());
    co_await Load(sceneIndex, arrival);
}

void SceneTransitionController::CoverAndFreeze() {
    if (locomotion) locomotion->SetTimeScale(0);
    view.Show(Views::ViewConfigID::SceneLoading);
}

void SceneTransitionController::Announce(int sceneIndex) {
    Model().SetIsSceneTransition(true);
    Model().SetSceneTransitionProgress(0);
    Model().SetPreviousSceneIndex(Model().CurrentSceneIndex());
    Model().SetLoadingSceneIndex(sceneIndex);
    // A failing listener must not leave the player behind the loading screen for good.
    Log::Guarded("The start of a scene transition", [] { Model().SceneTransitionStarted(); });
}

// The arrival is taken by value because the routine outlives the call that starts it; a reference
// could dangle across the waits.
Routine SceneTransitionController::Load(int sceneIndex, Arrival arrival) {
    const auto load = Engine::Get<Scenes>().LoadAsync(sceneIndex, LoadMode::Additive);
    while (!load->isDone) {
        Model().SetSceneTransitionProgress(load->progress);
        co_await NextFrame();
    }
    Finish(sceneIndex, arrival);
}

void SceneTransitionController::Finish(int sceneIndex, const Arrival& arrival) {
    // Until the player is placed, a save would pair the new scene with the old position.
    SaveSystem& saves = Engine::Get<SaveSystem>();
    saves.Hold();
    Model().SetIsSceneTransition(false);
    Model().SetCurrentSceneIndex(sceneIndex);
    Log::Guarded("The end of a scene transition", [] { Model().SceneTransitionFinished(); });
    view.Hide();
    if (locomotion) {
        locomotion->SetTimeScale(1);
        PlacePlayer(sceneIndex, arrival);
    }
    // Cleared only after the finish event and the placing, so a transition requested by a listener
    // of that event is still refused.
    isSceneTransitionProcess = false;
    saves.Release();
    Log::Info("Arrived in scene {}", sceneIndex);
}

// A position comes with the default rotation, an exit gives both position and rotation, and an
// empty arrival changes nothing. When neither the named exit nor a default one is found, the
// default position and rotation are used.
void SceneTransitionController::PlacePlayer(int sceneIndex, const Arrival& arrival) {
    if (const auto* position = std::get_if<Vec3>(&arrival)) return locomotion->SetPositionAndRotation(*position, {});
    const auto* exitId = std::get_if<std::string>(&arrival);
    if (!exitId) return;
    if (const GameObject* point = FindExitPoint(sceneIndex, *exitId)) {
        locomotion->SetPositionAndRotation(point->Position(), point->Rotation());
    } else {
        Log::Error("Error: can't find default exit point for scene with index {}.", sceneIndex);
        locomotion->SetPositionAndRotation({}, {});
    }
}

}  // namespace Veldra::Controllers
