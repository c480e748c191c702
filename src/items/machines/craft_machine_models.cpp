/*
 * Holds the shared prices and skip terms of the machines, and passes the machine to be shown from
 * the world to the window.
 */
#include "items/machines/craft_machine_models.h"

#include "framework/models/models_holder.h"
#include "items/machines/craft_machine.h"

namespace Veldra::Models {

VELDRA_MODEL(CraftMachineModel, craftMachineModel);
VELDRA_MODEL(CraftMachineViewModel, craftMachineViewModel);

void CraftMachineModel::Describe(Schema<CraftMachineModel>& schema) {
    schema.Field(VELDRA_MEMBER(CraftMachineModel, adsSkipTime));
    schema.Field(VELDRA_MEMBER(CraftMachineModel, oneMinuteSkipCoinsCost));
}

int CraftMachineModel::SkipPrice(const CraftMachine& machine) const {
    constexpr std::string_view TutorialRecipe = "Meat Baked";
    constexpr float SecondsPerMinute = 60;
    if (!machine.IsCraftProcess()) return 0;
    if (isTutorialFireFreeSkip && machine.CurrentCraftRecipe()->Name() == TutorialRecipe) return 0;
    // The clamp keeps a boosted, negative countdown from giving a negative price. At 0.3 coins a
    // minute, 900 seconds cost 15 * 0.3 = 4.5, rounded up to 5.
    const float minutesLeft = std::max(machine.CraftTimeLeftSec(), 0.0f) / SecondsPerMinute;
    return static_cast<int>(std::ceil(minutesLeft * oneMinuteSkipCoinsCost));
}

void CraftMachineViewModel::ShowCraftMachineView(Veldra::CraftMachine& machine) {
    // Stored before the event is raised, so listeners that ask for the machine get the new one.
    craftMachine = &machine;
    OnShowCraftMachineView.Raise();
}

CraftMachine* CraftMachineViewModel::CraftMachine() const { return craftMachine; }

}  // namespace Veldra::Models
