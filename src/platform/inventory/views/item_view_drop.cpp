/*
 * Decides what happens when a dragged item is dropped on a container. The set tries its actions in
 * order and runs just the first that applies, each judged by the roles of the two containers and,
 * if asked, by whether their items could be exchanged.
 */
#include "platform/inventory/views/item_view_drop.h"

#include "platform/inventory/views/item_view_slots_container.h"

namespace Veldra {
namespace {

/// Offers the item to the destination: a grid takes it, a hotbar points to it.
class ItemViewDropAddAction : public ItemViewDropAction {
public:
    void Drop(const ItemViewDropHandler& drop) const override {
        drop.destination.container.AddItem(drop.source.info, drop.destination.index);
    }
};

/// Has the source let go of the item, which stays in its collection.
class ItemViewDropUnassignAction : public ItemViewDropAction {
public:
    void Drop(const ItemViewDropHandler& drop) const override { drop.source.container.Unassign(drop.source.index); }
};

bool HasRole(const ItemViewDropHandler::End& end, const std::string& role) {
    return role.empty() || end.container.Role() == role;
}

}  // namespace

VELDRA_ASSET(ItemViewDropActionSet, "itemDropActions", "drop action set");
VELDRA_TYPE(ItemViewDropAddAction);
VELDRA_TYPE(ItemViewDropUnassignAction);

void ItemViewDropAction::Describe(Schema<ItemViewDropAction>& schema) {
    schema.Field(VELDRA_MEMBER(ItemViewDropAction, from));
    schema.Field(VELDRA_MEMBER(ItemViewDropAction, to));
    schema.Field(VELDRA_MEMBER(ItemViewDropAction, onlyIfExchangeable));
}

bool ItemViewDropAction::AppliesTo(const ItemViewDropHandler& drop) const {
    if (!HasRole(drop.source, from) || !HasRole(drop.destination, to)) return false;
    // Asks the reverse question: would the source slot take what lies at the destination? The
    // grid, slot and hotbar containers refuse an empty entry, so between them such an action does
    // not apply to a drop on an empty slot.
    return !onlyIfExchangeable || drop.source.container.CanAddItem(drop.destination.info, drop.source.index);
}

void ItemViewDropActionSet::Describe(Schema<ItemViewDropActionSet>& schema) {
    schema.Field(VELDRA_MEMBER(ItemViewDropActionSet, actions)).Required();
}

void ItemViewDropActionSet::Drop(const ItemViewDropHandler& drop) const {
    for (const auto& action : actions) {
        // Order matters: an action with no conditions hides those after it, so narrower ones
        // belong before it. If none applies, the drop changes nothing.
        if (action->AppliesTo(drop)) return action->Drop(drop);
    }
}

}  // namespace Veldra
