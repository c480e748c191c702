/*
 * Moves the player first and asks for the pet's respawn second, when the player already stands at
 * the new place. ReturnPlayerToStart teleports only within the default scene; from another one it
 * requests the transition and does nothing more.
 */
#include "player/movement/player_placement.h"

#include "framework/scenes/scene_transition_model.h"
#include "player/death/player_death_model.h"
#include "world/pet/pet_models.h"

namespace Veldra {

CharacterLocomotion& PlayerLocomotion() { return *Ref(GameModels().playerGO->GetComponent<CharacterLocomotion>()); }

void TeleportPlayer(Vec3 position, Quat rotation) {
    PlayerLocomotion().SetPositionAndRotation(position, rotation);
    GameModels().petStateModel->TryRespawn();
}

void ReturnPlayerToStart() {
    Models::SceneTransitionModel& scenes = *GameModels().sceneTransitionModel;
    if (scenes.CurrentSceneIndex() != scenes.DefaultSceneIndex())
        return scenes.TransitScene(scenes.DefaultSceneIndex());
    TeleportPlayer(GameModels().playerDeathModel->RestartPlayerPosition());
}

}  // namespace Veldra
