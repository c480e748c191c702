#include "player/vitals/hunger_and_thirst.h"

#include "framework/controllers/controller_base.h"
#include "player/vitals/vitals.h"

namespace Veldra::Models {

VELDRA_MODEL(HungerThirstDamageModel, hungerThirstDamageModel);

void HungerThirstDamageModel::Describe(Schema<HungerThirstDamageModel>& schema) {
    schema.Field(VELDRA_MEMBER(HungerThirstDamageModel, relativeHealthDamage));
    schema.Field(VELDRA_MEMBER(HungerThirstDamageModel, damageTimeStep));
}

}  // namespace Veldra::Models

namespace Veldra::Controllers {

/// Counts physics steps, so it stands still while the game is paused.
class IntervalController : public ControllerBase {
protected:
    /// Counts one step, and answers whether that completes an interval.
    bool Tick(float interval) {
        timer += Time::FixedDelta;
        if (timer <= interval) return false;
        timer = 0;
        return true;
    }

    void Drain(Models::DrainingSupplyModel& supply) {
        if (Tick(supply.ReduceTimeStep())) supply.SetValue(supply.Value() - supply.ReduceValue());
    }

private:
    float timer = 0;
};

class PlayerHungerController : public IntervalController {
    void FixedUpdate() override { Drain(*GameModels().playerFoodModel); }
};

class PlayerThirstController : public IntervalController {
    void FixedUpdate() override { Drain(*GameModels().playerWaterModel); }
};

/// Takes health while food or water is empty. This is no hit: armour and immunity do not help.
class HungerThirstDamageController : public IntervalController {
    void FixedUpdate() override {
        if (!GameModels().playerFoodModel->IsZero() && !GameModels().playerWaterModel->IsZero()) return;
        const Models::HungerThirstDamageModel& settings = *GameModels().hungerThirstDamageModel;
        IHealth& health = *GameModels().playerHealthModel;
        if (Tick(settings.DamageTimeStep())) {
            health.SetHealth(health.Health() - health.FullHealth() * settings.RelativeHealthDamage());
        }
    }
};

VELDRA_TYPE(PlayerHungerController);
VELDRA_TYPE(PlayerThirstController);
VELDRA_TYPE(HungerThirstDamageController);

}  // namespace Veldra::Controllers
