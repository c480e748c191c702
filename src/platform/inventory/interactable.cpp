/*
 * Passes an interaction on as an event on the interactable's own object, with the interactor as
 * its argument, so that listeners can reach the receiving inventory through GetInventory.
 */
#include "platform/inventory/interactable.h"

#include "platform/inventory/inventory.h"

namespace Veldra {

VELDRA_TYPE(InventoryInteractor);
VELDRA_TYPE(Interactable);

void InventoryInteractor::Describe(Schema<InventoryInteractor>& schema) {
    schema.Link(VELDRA_MEMBER(InventoryInteractor, inventory)).Required();
}

Inventory& InventoryInteractor::GetInventory() const { return *inventory; }

void Interactable::Interact(InventoryInteractor& interactor) {
    if (IsActiveAndEnabled()) Owner().NamedEvent(OnInteract).Raise(interactor);
}

}  // namespace Veldra
