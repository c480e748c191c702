#pragma once

#include "platform/character/ability.h"
#include "platform/content/codecs.h"

namespace Veldra {

class CharacterItems;
class ProjectileLauncher;

/// Base of the abilities that work with what the character holds.
class ItemAbility : public Ability {
protected:
    CharacterItems& Items() const;
};

/// Uses the held item once for each press of the use button. Active until the use animation says that it is over.
class Use : public ItemAbility {
public:
    bool CanStartAbility() const override;

private:
    void Update(float deltaTime) override;
    void AbilityStarted() override;
    void AbilityStopped() override;
    void KeepDrawing(bool pressed, float deltaTime);
    ProjectileLauncher* Launcher() const;

    bool pressSpent = false;
    bool drawing = false;
};

/// Lowers the hands, changes what they hold, and raises them again.
class EquipUnequip : public ItemAbility {
public:
    static void Describe(Schema<EquipUnequip>& schema);

private:
    void Update(float deltaTime) override;
    void AbilityStarted() override;
    void AbilityStopped() override;
    void SetLowered(float share);

    /// Seconds for each way.
    float travelTime = 0.18f;
    float lowered = 0;
};

}  // namespace Veldra
