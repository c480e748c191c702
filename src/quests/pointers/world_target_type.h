#pragma once

namespace Veldra {

/// The kinds of thing that the player can be led to.
enum class WorldTargetType { None, Palm, Stone, Fire, Berries, EasyAnimal, Bamboo, Barrel, Flax };

}  // namespace Veldra
