#include "world/spawners/spawner_saver.h"

#include "world/spawners/spawner.h"

namespace Veldra {

VELDRA_TYPE(SpawnerSaver);

void SpawnerSaver::Data::Describe(Schema<Data>& schema) {
    schema.Field("spawnersRespawnTime", &Data::spawnersRespawnTime);
}

void SpawnerSaver::OnEnable() {
    const std::vector<Spawner*> found = Owner().GetComponentsInChildren<Spawner>(Inactive::Include);
    spawners.assign(found.begin(), found.end());
    data = {};
    Capture();
}

void SpawnerSaver::Capture() {
    std::vector<int64_t>& moments = data.spawnersRespawnTime;
    moments.resize(std::max(moments.size(), spawners.size()));
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        if (spawners[i]) moments[i] = spawners[i]->RespawnTimeTicks();
    }
}

std::string SpawnerSaver::RecordData() {
    Capture();
    return WriteRecord(data);
}

void SpawnerSaver::ApplyData(const std::string& text) {
    if (std::optional<Data> record = Parse<Data>(text)) data = std::move(*record);
    const std::vector<int64_t>& moments = data.spawnersRespawnTime;
    for (std::size_t i = 0; i < spawners.size(); ++i) {
        if (spawners[i]) spawners[i]->SetRespawnTimeTicks(i < moments.size() ? moments[i] : 0);
    }
}

}  // namespace Veldra
