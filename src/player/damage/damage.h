#pragma once

#include "platform/core/event.h"

// The vocabulary of every fight: a hit, what takes it, and the pool it comes out of.
namespace Veldra {

class Target;

struct DamageInfo {
    /// Before armour.
    float damage = 0;
    /// The attacker, if there is one.
    Ref<Target> fromTarget;
    bool ignorArmor = false;
};

class IDamageable {
public:
    virtual void DoDamage(const DamageInfo& info) = 0;

protected:
    ~IDamageable() = default;
};

/// A health pool: always between 0 and its full value.
class IHealth {
public:
    virtual float Health() const = 0;
    virtual void SetHealth(float value) = 0;
    virtual float FullHealth() const = 0;
    /// Does nothing for a pool whose size is worked out from other things.
    virtual void SetFullHealth(float) {}
    virtual bool IsFull() const { return Health() == FullHealth(); }
    bool IsEmpty() const { return Health() == 0; }
    void ResetHealth() { SetHealth(FullHealth()); }

    /// Raised when the stored value changes.
    Event<> OnChanged;
    /// Raised on the step from above 0 to 0, after `OnChanged`.
    Event<> OnDeath;

protected:
    ~IHealth() = default;

    /// The whole of `SetHealth` for a pool that keeps its value in `stored`: clamps, stores and raises the events.
    void StoreHealth(float& stored, float value);
};

}  // namespace Veldra
