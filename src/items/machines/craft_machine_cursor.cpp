#include "items/machines/craft_machine.h"
#include "items/machines/craft_machine_models.h"
#include "player/interaction/cursor.h"

namespace Veldra::Views {

class CraftMachineCursorViewController : public CursorViewController<CraftMachineCursorDataViewController> {
    void Interact(GameObject&) override {
        if (CraftMachine* machine = Data().craftMachine)
            GameModels().craftMachineViewModel->ShowCraftMachineView(*machine);
    }
};

VELDRA_TYPE(CraftMachineCursorViewController);

}  // namespace Veldra::Views
