#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class ItemDefinition;
}

namespace Veldra::Models {

/// The one cooldown that eating, drinking and feeding share. It runs out while the game is paused too.
class ConsumeItemModel : public Component {
public:
    static void Describe(Schema<ConsumeItemModel>& schema);

    bool IsInCooldown() const { return CooldownProgression() < 1; }
    /// Above 1 once the cooldown is over.
    float CooldownProgression() const;
    void ItemConsumed(const ItemDefinition& definition);

    Event<const ItemDefinition&> OnItemConsumed;

private:
    float cooldownTime = 1;
    double lastItemConsumeTime = 0;
};

}  // namespace Veldra::Models
