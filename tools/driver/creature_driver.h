#pragma once

#include <vector>

#include "platform/core/math.h"
#include "player/damage/target_ids.h"

namespace Veldra {

class GameObject;

/// Flat, open ground on the island, for staging creatures.
inline const Vec3 CreatureStage{642.5f, 37, 269};

/// Every kind that a spawner can spawn.
std::vector<TargetID> WildKinds();
/// Takes the loaded world's own creatures out of it.
void ClearWildlife();
/// A living creature on the terrain below or above `place`.
GameObject& PlaceCreature(TargetID kind, Vec3 place, float heading = 0);

}  // namespace Veldra
