/*
 * Passes the attacker from the player's damage event to the call-for-help model, provided a pet is
 * summoned.
 */
#include "framework/controllers/controller_base.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "world/pet/pet_models.h"

namespace Veldra::Controllers {

/// Sets the pet on whoever hurts the player.
class PlayerCallForHelpController : public ControllerBase {
    void OnEnable() override {
        Listen(PlayerDamageable::OfPlayer().OnTakeDamage, this, &PlayerCallForHelpController::CallPet);
    }

    void CallPet(float, Target* attacker) {
        // Damage may come without an attacker, and the null check must precede GetGroupID.
        // Attackers in the player's own group are ignored.
        if (!GameModels().petStateModel->IsSummoned() || !attacker || attacker->GetGroupID() == GroupID::Player) return;
        GameModels().playerCallForHelpModel->PlayerCallForHelp(*attacker);
    }
};

VELDRA_TYPE(PlayerCallForHelpController);

}  // namespace Veldra::Controllers
