/*
 * Trades a list of items for a saved on state, and tells listeners and the scene's call lists
 * about each change and each load.
 */
#include "world/puzzles/activate_by_items.h"

#include "items/inventory/player_inventory.h"

namespace Veldra {

VELDRA_TYPE(ActivateByItems);

void ActivateByItemsData::Describe(Schema<ActivateByItemsData>& schema) {
    schema.Field(VELDRA_MEMBER(ActivateByItemsData, activated));
}

void ActivateByItems::Describe(Schema<ActivateByItems>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(ActivateByItems, requiredItems));
    schema.Field(VELDRA_MEMBER(ActivateByItems, message)).Required();
    schema.Field(VELDRA_MEMBER(ActivateByItems, onActivated));
    schema.Field(VELDRA_MEMBER(ActivateByItems, onDeactivated));
}

void ActivateByItems::SetActivated(bool value) {
    // Setting the value it already has announces nothing.
    if (std::exchange(data.activated, value) != value) Announce();
}

bool ActivateByItems::TryActivate() {
    // The state is tested first, so a device that is already on takes no more items and still
    // answers true.
    if (!Activated() && PlayerInventory().MainItemCollection().RemoveItems(requiredItems)) SetActivated(true);
    return Activated();
}

void ActivateByItems::Announce() {
    OnChanged.Raise();
    (Activated() ? onActivated : onDeactivated).Raise();
}

}  // namespace Veldra
