#pragma once

#include "platform/character/character_locomotion.h"

namespace Veldra {

CharacterLocomotion& PlayerLocomotion();

/// Moves the player within the loaded world, and the pet along.
void TeleportPlayer(Vec3 position, Quat rotation = {});

/// Brings the player to the start beach: at once on the island, and through a scene transition from anywhere else.
void ReturnPlayerToStart();

}  // namespace Veldra
