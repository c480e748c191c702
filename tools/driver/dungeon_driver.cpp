#include "driver/dungeon_driver.h"

#include "driver/game_driver.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"

namespace Veldra {

void TravelTo(GameDriver& game, WorldScene scene, std::string_view exit) {
    constexpr double SpawningSeconds = 1.2;
    GameModels().sceneTransitionModel->TransitScene(scene, std::string(exit));
    game.WaitForWorld();
    game.RunFor(SpawningSeconds);
}

void StandBefore(GameDriver& game, std::string_view path, float distance, float height) {
    constexpr float Clearance = 0.1f;
    const GameObject& thing = GameDriver::FindObject(path);
    game.player.PlaceAt(thing.Position() - thing.Forward() * distance + Axis::Up * Clearance);
    game.player.LookAt(thing.Position() + Axis::Up * height);
}

}  // namespace Veldra
