#pragma once

#include "platform/scene/component.h"

namespace Veldra {

/// Marks a piece that can be slept in.
class BuildingBad : public Component {
public:
    static void Describe(Schema<BuildingBad>& schema);

    /// The share of the player's full health that a sleep restores.
    float HealthRestoreRate() const { return healthRestoreRate; }

private:
    float healthRestoreRate = 0;
};

}  // namespace Veldra
