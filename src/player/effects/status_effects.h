#pragma once

#include "platform/behavior/shared.h"
#include "platform/scene/component.h"
#include "player/damage/damage.h"

// What a rune or a trap leaves on the object it struck. Each counts game time, and ends when it is disabled, so a
// creature brings none back from the pool.
namespace Veldra {

class EnemyRunSpeedModificator;

/// Ends every effect of that class on the object and adds a new one: `ReplaceEffect<Stun>(victim).StartStun(2)`.
template <std::derived_from<Component> Effect>
Effect& ReplaceEffect(GameObject& object) {
    for (Effect* old : object.GetComponents<Effect>()) Destroy(old);
    return object.AddComponent<Effect>();
}

/// Hurts its object at intervals, and then removes itself.
class BurnDamage : public Component {
public:
    void StartBurn(float newDamagePerTick, float newTickTime, int ticks, Target* attacker);

protected:
    void Update() override;
    void OnDisable() override { isBurning = false; }

private:
    float damagePerTick = 0;
    float tickTime = 0;
    Ref<Target> fromTarget;
    bool isBurning = false;
    Ref<IDamageable> damageable;
    Ref<Target> target;
    int currentTicks = 0;
    double lastTickTime = 0;
};

/// Slows the run of the creature that its object belongs to.
class FrostSlowDown : public Component {
public:
    void StartSlowDown(float multiplier, float duration);
    void StopSlowDown();

protected:
    void OnDisable() override { StopSlowDown(); }

private:
    Routine StopAfter(float duration);

    float runSpeedMultiplier = 1;
    /// Set while it holds the multiplier.
    Ref<EnemyRunSpeedModificator> enemyRunSpeedModificator;
};

/// Holds "Stuned" in the tree of the creature that its object belongs to.
class Stun : public Component {
public:
    void StartStun(float duration);
    void FinishStun();

protected:
    void OnDisable() override { FinishStun(); }

private:
    Routine FinishAfter(float duration);

    /// Bound while the stun lasts.
    SharedBool stuned;
};

}  // namespace Veldra
