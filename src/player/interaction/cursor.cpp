#include "player/interaction/cursor.h"

#include "platform/inventory/interactable.h"

namespace Veldra::Views {

/// The plain crosshair.
class DefaultCursorView : public ViewBase {};

class PickupCursorViewController : public CursorViewController<> {
    void Interact(GameObject& object) override {
        auto* interactable = object.GetComponentInParent<Interactable>();
        if (interactable) interactable->Interact(*Ref(GameModels().playerGO->GetComponent<InventoryInteractor>()));
    }
};

VELDRA_TYPE(DefaultCursorView);
VELDRA_TYPE(InteractCursorView);
VELDRA_TYPE(PickupCursorViewController);

}  // namespace Veldra::Views
