#include "items/loot/loot_object_settings.h"

#include "platform/audio/audio.h"

namespace Veldra {

VELDRA_TYPE(LootObjectSettings);

void LootObjectSettings::Describe(Schema<LootObjectSettings>& schema) {
    schema.Field("blockDropToLootInventory", &LootObjectSettings::blockDropToLootInventory);
    schema.Field("lootObjectName", &LootObjectSettings::lootObjectName);
    schema.Field("openSound", &LootObjectSettings::openSound);
}

}  // namespace Veldra
