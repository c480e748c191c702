#pragma once

#include "platform/scene/component.h"

namespace Veldra {

class Inventory;

/// Whoever reaches for things in the world, with the inventory that receives them.
class InventoryInteractor : public Component {
public:
    static void Describe(Schema<InventoryInteractor>& schema);

    Inventory& GetInventory() const;

private:
    Ref<Inventory> inventory;
};

/// Raised on an interactable's object.
inline constexpr EventName<InventoryInteractor&> OnInteract{"Interactable_OnInteract_IInteractor"};

/// Something that can be reached for. What then happens is up to the listeners of `OnInteract`.
class Interactable : public Component {
public:
    /// Does nothing while this component is off.
    void Interact(InventoryInteractor& interactor);
};

}  // namespace Veldra
