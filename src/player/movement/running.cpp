/*
 * Flips running at the press of a button, drains stamina while the player runs and moves, and
 * refills it otherwise. Update writes only to PlayerStaminaModel; the movement ability follows
 * through OnIsRunningChanged.
 */
#include "player/movement/running.h"

#include "platform/character/character_locomotion.h"
#include "platform/character/movement_abilities.h"
#include "player/controls/controls_models.h"
#include "player/vitals/vitals.h"

namespace Veldra::Controllers {
namespace {

constexpr int RunAbilityIndex = 3;

}  // namespace

VELDRA_TYPE(StaminaController);

void StaminaController::Describe(Schema<StaminaController>& schema) {
    schema.Field(VELDRA_MEMBER(StaminaController, runButtonName));
}

void StaminaController::OnEnable() {
    characterLocomotion = GameModels().playerGO->GetComponent<CharacterLocomotion>();
    Listen(GameModels().playerStaminaModel->OnIsRunningChanged, this, &StaminaController::ApplyRunning);
}

void StaminaController::Update() {
    Models::PlayerStaminaModel& model = *GameModels().playerStaminaModel;
    const bool moving = characterLocomotion->Moving();
    // Only the frame in which the player stops ends the run, and a press in that frame is passed
    // over. Running switched on while standing therefore stays on, and stamina refills until the
    // first step.
    if (movingLastFrame && !moving) {
        model.SetIsRuning(false);
    } else if (GameModels().playerInputReferenceModel->PlayerInput().GetButtonDown(runButtonName)) {
        model.SetIsRuning(!model.IsRuning());
    }

    if (model.IsRuning() && moving) {
        model.SetStamina(model.Stamina() - model.RunConsumptionSpeed() * Time::Delta());
        if (model.Stamina() <= 0) model.SetIsRuning(false);
    } else if (!model.IsFull()) {
        // RestoreSpeed is a share of the full amount per second, unlike the consumption, which is
        // in points: with 100 full and a speed of 0.1, 10 points return each second.
        model.SetStamina(model.Stamina() + model.FullStamina() * model.RestoreSpeed() * Time::Delta());
    }
    movingLastFrame = moving;
}

void StaminaController::ApplyRunning() {
    characterLocomotion->TrySetAbilityActive(characterLocomotion->GetAbility<SpeedChange>(RunAbilityIndex),
                                             GameModels().playerStaminaModel->IsRuning());
}

}  // namespace Veldra::Controllers
