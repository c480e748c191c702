#include "player/damage/damage.h"

#include <utility>

#include "platform/core/math.h"

namespace Veldra {

void IHealth::StoreHealth(float& stored, float value) {
    const float before = std::exchange(stored, Clamp(value, 0, FullHealth()));
    if (stored != before) OnChanged.Raise();
    // Read again: a listener may have healed.
    if (before > 0 && IsEmpty()) OnDeath.Raise();
}

}  // namespace Veldra
