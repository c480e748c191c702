#pragma once

#include <optional>

#include "platform/core/object.h"

namespace Veldra {

class CharacterLocomotion;
class PlayerInput;

/// One thing a character can be doing. Any number run at once; the locomotion starts and stops them.
class Ability : public Object {
public:
    bool IsActive() const { return active; }
    /// Its position in the character's list.
    int Index() const { return index; }

    virtual bool CanStartAbility() const { return true; }
    /// Multiplies the walking speed while the ability is active.
    virtual float SpeedMultiplier() const { return 1; }
    /// Which of its resting poses the item in a slot takes while the ability is active; nothing for no opinion.
    virtual std::optional<int> GetItemSubstateIndex(int /*slot*/) const { return std::nullopt; }

protected:
    virtual void Awake() {}
    /// Runs in every frame in which the character's time passes, active or not, before the character moves.
    virtual void Update(float /*deltaTime*/) {}
    virtual void AbilityStarted() {}
    virtual void AbilityStopped() {}

    CharacterLocomotion& Locomotion() const { return *locomotion; }
    PlayerInput& Controls() const { return *controls; }

private:
    friend class CharacterLocomotion;

    // Both are on the object that owns this ability.
    CharacterLocomotion* locomotion = nullptr;
    PlayerInput* controls = nullptr;
    int index = 0;
    bool active = false;
};

}  // namespace Veldra
