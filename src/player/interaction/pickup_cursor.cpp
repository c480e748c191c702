#include "framework/views/cursor.h"
#include "platform/inventory/interactable.h"

namespace Veldra::Views {

/// Picks up what lies under the crosshair, into the player's inventory.
class PickupCursorViewController : public CursorViewController<PickupCursorDataViewController> {
    void Interact(GameObject& object) override {
        auto* interactable = object.GetComponentInParent<Interactable>();
        if (interactable) interactable->Interact(*Ref(GameModels().playerGO->GetComponent<InventoryInteractor>()));
    }
};

VELDRA_TYPE(PickupCursorViewController);

}  // namespace Veldra::Views
