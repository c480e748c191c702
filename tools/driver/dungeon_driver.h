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

/// Whether a cinematic has the screen, and the controls are away.
bool IsInCinematic();
/// Looks at a thing within reach, taps its cursor, and sits out any cinematic that follows. Throws if one never ends.
void Use(GameDriver& game, std::string_view path, std::string_view cursor = "Interact Cursor", float height = 1.2f);
/// Walks up to the front of a lever, and pulls it.
void WalkAndPull(GameDriver& game, std::string_view path);
/// Throws if the tower's lift is still on its way after a while.
void WaitForLift(GameDriver& game);

}  // namespace Veldra
