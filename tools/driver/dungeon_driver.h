#pragma once

#include <string_view>

#include "platform/core/math.h"

namespace Veldra {

class GameDriver;

/// The build indexes of the world scenes.
enum WorldScene { IslandScene = 2, MineScene, TempleScene, HallScene, TowerScene };

/// Goes straight to a world scene's exit, and waits until its creatures have come.
void TravelTo(GameDriver& game, WorldScene scene, std::string_view exit = "Start");

/// Puts the player in front of a thing that faces its -Z, looking at it `height` above its foot.
void StandBefore(GameDriver& game, std::string_view path, float distance = 2, float height = 1.2f);

}  // namespace Veldra
