/*
 * Registers the entrance; a dungeonSceneIndex left out of content stays at NoDungeon.
 */
#include "shell/dungeons/dungeon_entrance.h"

namespace Veldra {

VELDRA_TYPE(DungeonEntrance);

void DungeonEntrance::Describe(Schema<DungeonEntrance>& schema) {
    schema.Field(VELDRA_MEMBER(DungeonEntrance, dungeonSceneIndex));
}

}  // namespace Veldra
