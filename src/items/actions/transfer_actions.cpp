/*
 * Takes some of a stack out of an inventory, either to the ground as a pickup or into the other
 * inventory of a pair kept in a model. The chosen amount reaches both actions through
 * InvokeWithAmount, possibly long after the check that allowed them, so the place to put the items
 * is worked out again at that point.
 */
#include "framework/models/models_holder.h"
#include "items/actions/localized_item_action.h"
#include "items/loot/loot_models.h"
#include "platform/inventory/item_pickup.h"

namespace Veldra {
namespace {

/// Leaves some of a stack on the ground as a pickup.
class DropAtPositionItemAction : public QuantityItemAction {
public:
    static void Describe(Schema<DropAtPositionItemAction>& schema) {
        schema.Base<QuantityItemAction>();
        schema.Field(VELDRA_MEMBER(DropAtPositionItemAction, m_RemoveOnDrop));
        schema.Field(VELDRA_MEMBER(DropAtPositionItemAction, dropPosition));
        schema.Field(VELDRA_MEMBER(DropAtPositionItemAction, itemPickupTemplate));
    }

    DropAtPositionItemAction() : QuantityItemAction("Key_Drop") {}

private:
    bool CanInvokeInternal(const ItemInfo&, ItemUser*) override { return true; }

    void InvokeWithAmount(const ItemInfo& picked, ItemUser* user) override {
        // The user is preferred as the anchor, and the item's inventory stands in when there is
        // none.
        const Component* anchor = user ? static_cast<Component*>(user) : picked.GetInventory();
        if (!anchor) return Log::Warning("The game object where the Item Pickup should spwaned to is null.");
        if (!itemPickupTemplate) return Log::Warning("Item Pickup is null on the Drop Item Action.");

        // The pickup comes first, so that nothing leaves the bag without a place to go.
        ItemPickup& pickup = Instantiate(itemPickupTemplate, {anchor->Owner().TransformPoint(dropPosition)});
        // What the collection hands over decides the amount on the ground: if 5 were picked and 3
        // came out, the pickup holds 3. When nothing is to be removed, or there is no collection,
        // the picked amount is used as it is.
        const ItemInfo dropped = m_RemoveOnDrop && picked.collection ? picked.collection->RemoveItem(picked) : picked;
        // Nothing came out, so the pickup made above must not stay behind empty.
        if (dropped.amount <= 0) return Destroy(&pickup.Owner());
        // A copy, so that the pickup doesn't share its item object with the rest of the stack.
        pickup.GetItemObject().SetItem(dropped.item->Copy(), dropped.amount);
    }

    bool m_RemoveOnDrop = true;
    // In the anchor's local space, so the spot turns with the anchor.
    Vec3 dropPosition;
    Template<ItemPickup> itemPickupTemplate;
};

/// Moves some of a stack to the other inventory of the open window.
class MoveToOtherInventoryItemAction : public QuantityItemAction {
public:
    MoveToOtherInventoryItemAction() : QuantityItemAction("Key_Move") {}

private:
    /// None while no window shows two inventories.
    static Inventory* TargetFor(const ItemInfo& info) {
        const Models::MoveToOtherInventoryActionModel& pair = *GameModels().moveToOtherInventoryActionModel;
        if (!pair.Inventory1() || !pair.Inventory2()) return nullptr;
        // Whatever doesn't lie in the first inventory goes to the first, even an item that has no
        // inventory.
        return info.GetInventory() == pair.Inventory1() ? pair.Inventory2() : pair.Inventory1();
    }

    bool CanInvokeInternal(const ItemInfo& info, ItemUser*) override {
        const Inventory* target = TargetFor(info);
        const auto* settings = target ? target->GetComponent<LootObjectSettings>() : nullptr;
        // A target can refuse deposits through its settings; one without that component is judged
        // by its room alone.
        if (settings && settings->blockDropToLootInventory) return false;
        return target && target->CanAddItem(info);
    }

    void InvokeWithAmount(const ItemInfo& picked, ItemUser*) override {
        const Inventory* target = TargetFor(picked);
        if (target && picked.collection) picked.collection->GiveItem(picked, target->MainItemCollection());
    }
};

}  // namespace

VELDRA_TYPE(DropAtPositionItemAction);
VELDRA_TYPE(MoveToOtherInventoryItemAction);

}  // namespace Veldra
