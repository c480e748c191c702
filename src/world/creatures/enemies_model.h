#pragma once

#include "platform/scene/component.h"

namespace Veldra {
class Target;
}

namespace Veldra::Models {

/// Announces the death of every creature.
class EnemiesModel : public Component {
public:
    void EnemyDeathFrom(Target* enemy, Target* killer);
    /// When the player last killed a creature with their own hand; 0 until then.
    float LastEnemyDeathUnscaledTime() const { return lastEnemyDeathUnscaledTime; }

    /// The creature, and its killer if it had one.
    Event<Target*, Target*> OnDeathFrom;

private:
    float lastEnemyDeathUnscaledTime = 0;
};

}  // namespace Veldra::Models
