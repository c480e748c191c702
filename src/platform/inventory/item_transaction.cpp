/*
 * Changes collections at once but holds back the news. Touch saves a collection's stacks before
 * its first change, while changes and overflow gather what to announce and what to drop. Commit
 * empties these lists, then drops, announces and updates in that order; without it the destructor
 * puts the saved stacks back.
 */
#include "platform/inventory/item_transaction.h"

#include <algorithm>
#include <utility>

#include "platform/inventory/inventory.h"
#include "platform/inventory/item_pickup.h"

namespace Veldra {

ItemTransaction::~ItemTransaction() {
    for (Touched& entry : touched) {
        if (entry.collection) entry.collection->ReplaceStacks(std::move(entry.stacksBefore));
    }
}

ItemInfo ItemTransaction::Add(ItemCollection& target, const ItemInfo& info, int slot) {
    if (!info) return {};
    slot = target.ChooseSlot(*info.item, slot);
    const int amount = target.Fitting(*info.item, info.amount, slot);
    if (amount == 0) return {};

    // Must come before Put, as it copies the stacks for undoing. It comes after the test, so a
    // refused addition leaves no trace.
    Touch(target);
    const ItemStack receiver = target.Put(info.item, amount, slot);
    changes.push_back({&target, {receiver.item, amount, info.collection}, receiver});
    // The receiver holds the whole stack: 3 joining 5 make it 8, while the answer carries only the
    // 3.
    return receiver.WithAmount(amount);
}

ItemInfo ItemTransaction::Grant(ItemCollection& target, const ItemInfo& info) {
    ItemInfo added = Add(target, info);
    if (info && added.amount < info.amount) overflow.push_back({info.item, info.amount - added.amount, &target});
    return added;
}

ItemInfo ItemTransaction::Remove(ItemCollection& source, const ItemInfo& info) {
    if (!info || info.amount <= 0 || !source.HasItem(*info.item)) return {};
    Touch(source);
    ItemInfo removed = source.Take(*info.item, info.amount);
    changes.push_back({&source, removed});
    return removed;
}

// Goes from stack to stack, since Take draws on one at most: 5 out of stacks of 2 and 4 takes 2,
// then 3.
int ItemTransaction::Remove(ItemCollection& source, const ItemDefinition& definition, int amount) {
    int removed = 0;
    while (removed < amount && source.HasItem(definition)) {
        removed += Remove(source, source.GetItemInfo(definition).WithAmount(amount - removed)).amount;
    }
    return removed;
}

ItemInfo ItemTransaction::Move(ItemCollection& source, const ItemInfo& info, ItemCollection& target) {
    if (!info || &source == &target) return {};
    const int slot = target.ChooseSlot(*info.item, ItemStack::NoSlot);
    // Cut to the target's room beforehand, so that no more leaves the source than that place can
    // take.
    const int amount = std::min(info.amount, target.RoomAt(*info.item, slot));

    // The stack leaves first: under a restriction that both collections share, that is what makes room for it.
    std::vector<ItemStack> stacksBefore = source.stacks;
    const ItemInfo removed = Remove(source, info.WithAmount(amount));
    if (!removed) return {};
    ItemInfo added = Add(target, removed, slot);
    if (!added) {
        // A refused Add records no change, so the last one is the removal, which goes too. The
        // source stays in touched, but Commit skips its update if its stacks end up as they were.
        source.ReplaceStacks(std::move(stacksBefore));
        changes.pop_back();
    }
    return added;
}

void ItemTransaction::Commit() {
    // Taken out before any event, so that the destructor has nothing left to undo.
    std::vector<Touched> updated = std::exchange(touched, {});
    std::erase_if(updated, [](const Touched& entry) { return entry.collection->stacks == entry.stacksBefore; });

    for (const ItemInfo& refused : std::exchange(overflow, {}))
        ItemPickup::DropAtFeet(*refused.GetInventory(), refused);
    for (const Change& change : std::exchange(changes, {})) Announce(change);
    AnnounceUpdates(updated);
}

void ItemTransaction::Touch(ItemCollection& collection) {
    const bool isKnown =
        std::ranges::any_of(touched, [&](const Touched& entry) { return entry.collection == &collection; });
    if (!isKnown) touched.push_back({&collection, collection.stacks});
}

void ItemTransaction::Announce(const Change& change) {
    if (!change.collection) return;
    if (!change.receiver) return change.collection->OnItemRemoved.Raise(change.info);
    change.collection->OnItemAdded.Raise(change.info, *change.receiver);
    change.collection->GetInventory().Owner().NamedEvent(OnInventoryAdd).Raise(change.info, *change.receiver);
}

// Inventories follow after the collections, once each: a move between two collections of one
// inventory raises two collection updates and one inventory update. The references are tested
// again because a listener may have destroyed their objects.
void ItemTransaction::AnnounceUpdates(const std::vector<Touched>& updated) {
    std::vector<Ref<Inventory>> inventories;
    for (const Touched& entry : updated) {
        if (!entry.collection) continue;
        const Ref<Inventory> inventory = &entry.collection->GetInventory();
        if (std::ranges::find(inventories, inventory) == inventories.end()) inventories.push_back(inventory);
        entry.collection->OnUpdate.Raise();
    }
    for (const Ref<Inventory>& inventory : inventories) {
        if (inventory) inventory->OnUpdate.Raise();
    }
}

}  // namespace Veldra
