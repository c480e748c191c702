#include "framework/controllers/controller_base.h"
#include "player/damage/combat_models.h"

namespace Veldra::Controllers {

/// Works out the player's outgoing damage: the bonus first, so that a critical hit multiplies it too.
class PlayerAttackDamageController : public ControllerBase {
protected:
    void OnEnable() override {
        GameModels().playerAttackDamageModel->OnCalculateDamage.Bind(this, &PlayerAttackDamageController::Calculate);
    }
    void OnDisable() override { GameModels().playerAttackDamageModel->OnCalculateDamage.Unbind(); }

private:
    Models::CalculateDamageResult Calculate(float baseDamage, Models::AttackType attackType) const {
        const float damage = baseDamage + GameModels().playerAttackBonusesModel->BonusFor(attackType);
        return GameModels().playerAttackCriticalModel->RollForCriticalDamage(damage);
    }
};

VELDRA_TYPE(PlayerAttackDamageController);

}  // namespace Veldra::Controllers
