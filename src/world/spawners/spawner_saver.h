#pragma once

#include "platform/storage/parts_saver.h"

namespace Veldra {

class Spawner;

struct SpawnersRecord {
    static void Describe(Schema<SpawnersRecord>& schema);

    std::vector<int64_t> spawnersRespawnTime;
};

/// Saves the respawn moments of all spawners on and below its object, in hierarchy order.
class SpawnerSaver : public PartsSaver<Spawner, SpawnersRecord, &SpawnersRecord::spawnersRespawnTime> {
private:
    int64_t Take(const Spawner& spawner) const override;
    /// A spawner that the record does not reach is due at once.
    void Apply(Spawner& spawner, const int64_t* respawnTime) const override;
};

}  // namespace Veldra
