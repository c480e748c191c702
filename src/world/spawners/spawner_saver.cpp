/*
 * Copies respawn moments between spawners and their saved record as plain ticks.
 */
#include "world/spawners/spawner_saver.h"

#include "world/spawners/spawner.h"

namespace Veldra {

VELDRA_TYPE(SpawnerSaver);

void SpawnersRecord::Describe(Schema<SpawnersRecord>& schema) {
    schema.Field(VELDRA_MEMBER(SpawnersRecord, spawnersRespawnTime));
}

int64_t SpawnerSaver::Take(const Spawner& spawner) const { return spawner.RespawnTimeTicks(); }

void SpawnerSaver::Apply(Spawner& spawner, const int64_t* respawnTime) const {
    // Zero ticks lie before the present, so Spawner::Init spawns instead of waiting.
    spawner.SetRespawnTimeTicks(respawnTime ? *respawnTime : 0);
}

}  // namespace Veldra
