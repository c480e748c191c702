/*
 * Strings the game and player drivers' steps into whole dungeon actions, such as reaching a scene
 * or using a thing in it. Things are found by path, and their position and forward direction
 * decide where the player stands and looks. A cinematic or lift that outlasts its limit ends in an
 * exception.
 */
#include "driver/dungeon_driver.h"

#include "driver/game_driver.h"
#include "framework/cinematics/cinematics_model.h"
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/ui/canvas.h"
#include "world/puzzles/tower_lift.h"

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
    // The front is the side away from Forward, and the small clearance lets the character come
    // down onto the ground from above.
    game.player.PlaceAt(thing.Position() - thing.Forward() * distance + Axis::Up * Clearance);
    game.player.LookAt(thing.Position() + Axis::Up * height);
}

bool IsInCinematic() { return !GameModels().cinematicsModel->HUDCanvas().Enabled(); }

void Use(GameDriver& game, std::string_view path, std::string_view cursor, float height) {
    constexpr double LongestCinematic = 4;
    const GameObject& thing = GameDriver::FindObject(path);
    game.player.LookAt([&] { return thing.Position() + Axis::Up * height; });
    game.RunFor(0.1);
    game.ui.Tap(cursor);
    // RunUntil asks before it steps, so without these frames a cinematic that has not begun yet
    // would pass for one that is over.
    game.Step(3);
    if (!game.RunUntil([] { return !IsInCinematic(); }, LongestCinematic)) {
        throw std::runtime_error(fmt::format("the cinematic after using {} never ends", path));
    }
}

void WalkAndPull(GameDriver& game, std::string_view path) {
    const GameObject& lever = GameDriver::FindObject(path);
    game.player.WalkTo(lever.Position() - lever.Forward() * 1.5f, 0.5f);
    Use(game, path);
}

void WaitForLift(GameDriver& game) {
    if (!game.RunUntil([] { return !GameDriver::Find<TowerLift>().IsLiftMoving(); }, 10)) {
        throw std::runtime_error("the lift never arrives");
    }
}

}  // namespace Veldra
