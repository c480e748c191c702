/*
 * Declares a health pool that keeps its current and full values apart and raises its events from
 * the setter of the current one.
 */
#pragma once

#include "platform/scene/call_list.h"
#include "player/damage/damage.h"

namespace Veldra {

/// The health pool of a creature or a breakable.
class EnemyHealth : public Component, public IHealth {
public:
    static void Describe(Schema<EnemyHealth>& schema);

    float Health() const override { return health; }
    void SetHealth(float value) override;
    float FullHealth() const override { return fullHealth; }
    // Writes the maximum alone; the current health keeps its value.
    void SetFullHealth(float value) override { fullHealth = value; }

private:
    float fullHealth = 0;
    float health = 0;
    CallList onDeathEvent;
    CallList onResurectEvent;
};

}  // namespace Veldra
