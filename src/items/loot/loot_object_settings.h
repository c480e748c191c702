#pragma once

#include "platform/localization/localization.h"
#include "platform/scene/component.h"

namespace Veldra {

class AudioClip;

/// How the loot window treats the container on this object.
class LootObjectSettings : public Component {
public:
    static void Describe(Schema<LootObjectSettings>& schema);

    /// The player can take from it, but not put into it.
    bool blockDropToLootInventory = false;
    StringKey<Tables::Other> lootObjectName{"Loot"};
    /// Heard at the container as it is opened; remains that are searched make none.
    const AudioClip* openSound = nullptr;
};

}  // namespace Veldra
