#pragma once

#include <vector>

#include "platform/core/math.h"
#include "player/damage/target_ids.h"

namespace Veldra {

class EnemiesSpawner;
class GameDriver;
class GameObject;

/// Flat, open ground on the island, for staging creatures.
inline const Vec3 CreatureStage{642.5f, 37, 269};

/// Every kind that a spawner can spawn.
std::vector<TargetID> WildKinds();
/// Takes the loaded world's own creatures out of it.
void ClearWildlife();
/// A living creature on the terrain below or above `place`.
GameObject& PlaceCreature(TargetID kind, Vec3 place, float heading = 0);

/// The living creatures that are after the player within that many metres and on the player's floor, nearest first.
std::vector<GameObject*> Attackers(float within);
/// Of the loaded world's spawners of those kinds, the one nearest to the player whose creature is alive or is due to
/// come when the player is near; none if every one is waiting out its delay.
EnemiesSpawner* NearestHaunt(const std::vector<TargetID>& kinds);

/// The middle of a part's collider, or half a metre above the part when it has none.
Vec3 MiddleOf(const GameObject& part);
/// Whether the creature is down, or gone.
bool IsDead(const GameObject& creature);
/// Whether the player's eyes see the creature: no ground, rock, building or bush stands between.
bool IsInSight(const GameObject& creature);
/// Fights the creature with whatever is in hand, by the attack button, keeping it in the crosshair and following it
/// when it makes off, until it is dead or that many swings have gone by. Answers whether it is dead.
bool Hunt(GameDriver& game, GameObject& creature, int mostSwings = 40);
/// Walks up to a dead creature, and takes everything that it leaves through the loot window.
void LootRemains(GameDriver& game, GameObject& remains);

}  // namespace Veldra
