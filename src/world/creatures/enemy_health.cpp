#include "world/creatures/enemy_health.h"

namespace Veldra {

VELDRA_TYPE(EnemyHealth);

void EnemyHealth::Describe(Schema<EnemyHealth>& schema) {
    schema.Field("fullHealth", &EnemyHealth::fullHealth).Required();
    schema.Field("health", &EnemyHealth::health);
    schema.Field("onDeathEvent", &EnemyHealth::onDeathEvent);
    schema.Field("onResurectEvent", &EnemyHealth::onResurectEvent);
}

void EnemyHealth::SetHealth(float value) {
    const bool wasEmpty = IsEmpty();
    StoreHealth(health, value);
    if (IsEmpty() != wasEmpty) (wasEmpty ? onResurectEvent : onDeathEvent).Raise();
}

}  // namespace Veldra
