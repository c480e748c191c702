/*
 * Turns writes to a health pool into death and resurrection events.
 */
#include "world/creatures/enemy_health.h"

namespace Veldra {

VELDRA_TYPE(EnemyHealth);

void EnemyHealth::Describe(Schema<EnemyHealth>& schema) {
    schema.Field(VELDRA_MEMBER(EnemyHealth, fullHealth)).Required();
    schema.Field(VELDRA_MEMBER(EnemyHealth, health));
    schema.Field(VELDRA_MEMBER(EnemyHealth, onDeathEvent));
    schema.Field(VELDRA_MEMBER(EnemyHealth, onResurectEvent));
}

void EnemyHealth::SetHealth(float value) {
    const bool wasEmpty = IsEmpty();
    StoreHealth(health, value);
    // Compares emptiness before and after the store, so setting an already empty pool to 0 again
    // raises no second death.
    if (IsEmpty() != wasEmpty) (wasEmpty ? onResurectEvent : onDeathEvent).Raise();
}

}  // namespace Veldra
