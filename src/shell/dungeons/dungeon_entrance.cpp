#include "shell/dungeons/dungeon_entrance.h"

namespace Veldra {

VELDRA_TYPE(DungeonEntrance);

void DungeonEntrance::Describe(Schema<DungeonEntrance>& schema) {
    schema.Field("dungeonSceneIndex", &DungeonEntrance::dungeonSceneIndex);
}

}  // namespace Veldra
