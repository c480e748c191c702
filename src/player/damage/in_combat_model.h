#pragma once

#include "platform/scene/component.h"

namespace Veldra::Models {

/// Whether a creature is attacking the player. It wears off when the creatures stop reporting it.
class InCombatModel : public Component {
public:
    static void Describe(Schema<InCombatModel>& schema);

    bool IsPlayerInCombat() const { return isPlayerInCombat; }
    void SetPlayerIsInCombat(bool inCombat);

    Event<> IsPlayerInCombatChanged;

protected:
    void Update() override;

private:
    float combatResetTime = 2;
    bool isPlayerInCombat = false;
    double inCombatSetTime = 0;
};

}  // namespace Veldra::Models
