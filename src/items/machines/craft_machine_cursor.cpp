/*
 * Connects interaction with a world object to the machine window: the cursor data looks up the
 * object's machine, and interacting passes it to the view model.
 */
#include "items/machines/craft_machine_cursor.h"

#include "items/machines/craft_machine.h"
#include "items/machines/craft_machine_models.h"

namespace Veldra::Views {

CraftMachineCursorDataViewController::CraftMachineCursorDataViewController(InteractionObject& object)
    : CursorData(object), craftMachine(object.GetComponent<CraftMachine>()) {}

class CraftMachineCursorViewController : public CursorViewController<CraftMachineCursorDataViewController> {
    void Interact(GameObject&) override {
        // The object may have no machine, in which case interacting does nothing.
        if (CraftMachine* machine = Data().craftMachine)
            GameModels().craftMachineViewModel->ShowCraftMachineView(*machine);
    }
};

VELDRA_TYPE(CraftMachineCursorViewController);

}  // namespace Veldra::Views
