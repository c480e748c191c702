#include "items/machines/craft_machine.h"
#include "items/machines/craft_machine_models.h"
#include "player/interaction/cursor.h"

namespace Veldra::Views {

class CraftMachineCursorViewController : public CursorViewController<> {
    void Interact(GameObject& object) override {
        if (auto* machine = object.GetComponent<CraftMachine>())
            GameModels().craftMachineViewModel->ShowCraftMachineView(*machine);
    }
};

VELDRA_TYPE(CraftMachineCursorViewController);

}  // namespace Veldra::Views
