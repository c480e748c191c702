#pragma once

#include "platform/storage/saver.h"

namespace Veldra {

class Spawner;

/// Saves the respawn moments of all spawners on and below its object, in hierarchy order.
class SpawnerSaver : public Saver {
public:
    struct Data {
        static void Describe(Schema<Data>& schema);

        std::vector<int64_t> spawnersRespawnTime;
    };

    std::string RecordData() override;
    void ApplyData(const std::string& text) override;

private:
    void OnEnable() override;
    void Capture();

    std::vector<Ref<Spawner>> spawners;
    Data data;
};

}  // namespace Veldra
