#include "items/loot/loot_object_settings.h"

namespace Veldra {

VELDRA_TYPE(LootObjectSettings);

void LootObjectSettings::Describe(Schema<LootObjectSettings>& schema) {
    schema.Field("blockDropToLootInventory", &LootObjectSettings::blockDropToLootInventory);
    schema.Field("lootObjectName", &LootObjectSettings::lootObjectName);
}

}  // namespace Veldra
