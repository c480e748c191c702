/*
 * Holds the parts of the cursors that need more than the header includes: the look-up of a craft
 * machine for its record, the use of a pickup, and the passing of drags to the look pad.
 */
#include "player/interaction/cursor.h"

#include "items/machines/craft_machine.h"
#include "platform/character/player_input.h"
#include "platform/character/virtual_controls.h"
#include "platform/inventory/interactable.h"

namespace Veldra::Views {

/// The plain crosshair.
class DefaultCursorView : public ViewBase {};

CraftMachineCursorDataViewController::CraftMachineCursorDataViewController(InteractionObject& object)
    : CursorData(object), craftMachine(object.GetComponent<CraftMachine>()) {}

class PickupCursorViewController : public CursorViewController<PickupCursorDataViewController> {
    void Interact(GameObject& object) override {
        // The component may sit on the object itself or higher up in its hierarchy. Without one
        // the tap does nothing.
        auto* interactable = object.GetComponentInParent<Interactable>();
        if (interactable) interactable->Interact(*Ref(GameModels().playerGO->GetComponent<InventoryInteractor>()));
    }
};

// Takes the handler as a member pointer, so one function serves the beginning, the moves and the
// end of a drag. With no look pad the drag is dropped.
void InteractCursorView::ForwardToLookPad(void (IDragHandler::*method)(const PointerEvent&),
                                          const PointerEvent& event) {
    const VirtualControl* lookPad = Engine::Get<VirtualControlsManager>().Find(InputNames::LookX);
    if (lookPad) SendPointerEvent(&lookPad->Owner(), method, event);
}

VELDRA_TYPE(DefaultCursorView);
VELDRA_TYPE(InteractCursorView);
VELDRA_TYPE(PickupCursorViewController);

}  // namespace Veldra::Views
