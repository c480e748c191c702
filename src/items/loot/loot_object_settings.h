#pragma once

#include "platform/localization/localization.h"
#include "platform/scene/component.h"

namespace Veldra {

/// How the loot window treats the container on this object.
class LootObjectSettings : public Component {
public:
    static void Describe(Schema<LootObjectSettings>& schema);

    /// The player can take from it, but not put into it.
    bool blockDropToLootInventory = false;
    StringKey<Tables::Other> lootObjectName{"Loot"};
};

}  // namespace Veldra
