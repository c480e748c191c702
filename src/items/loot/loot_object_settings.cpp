/*
 * Registers the loot container settings with the schema, so that content can set the drop block,
 * the name and the opening sound.
 */
#include "items/loot/loot_object_settings.h"

#include "platform/audio/audio.h"

namespace Veldra {

VELDRA_TYPE(LootObjectSettings);

void LootObjectSettings::Describe(Schema<LootObjectSettings>& schema) {
    schema.Field(VELDRA_MEMBER(LootObjectSettings, blockDropToLootInventory));
    schema.Field(VELDRA_MEMBER(LootObjectSettings, lootObjectName));
    schema.Field(VELDRA_MEMBER(LootObjectSettings, openSound));
}

}  // namespace Veldra
