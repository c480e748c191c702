/*
 * Keeps item stacks and answers what they hold and what they could still take. Public changes run
 * through an ItemTransaction, which comes back to Put, Take and ReplaceStacks here for the bare
 * change. Fitting decides how much goes in, from RoomAt and the inventory's free stacks. A slot
 * collection overrides ChooseSlot and RoomAt, and the rest of the path stays the same.
 */
#include "platform/inventory/item_collection.h"

#include <algorithm>
#include <limits>

#include "platform/inventory/inventory.h"
#include "platform/inventory/item_transaction.h"

namespace Veldra {

VELDRA_TYPE(ItemCollection);
VELDRA_TYPE(ItemSlotCollection);

void ItemCollection::Describe(Schema<ItemCollection>& schema) {
    schema.Field(VELDRA_MEMBER(ItemCollection, name));
    schema.Field(VELDRA_MEMBER(ItemCollection, purpose));
    schema.Field(VELDRA_MEMBER(ItemCollection, startItems));
}

int ItemCollection::GetItemAmount(const ItemDefinition& definition) const {
    int total = 0;
    for (const ItemStack& stack : stacks) {
        if (stack.Definition() == &definition) total += stack.amount;
    }
    return total;
}

int ItemCollection::GetItemAmount(const Item& item) const {
    int total = 0;
    for (const ItemStack& stack : stacks) {
        if (stack.item->IsSimilar(item)) total += stack.amount;
    }
    return total;
}

// An empty list is satisfied. Each entry is tested against the sum over the whole list: two
// entries of one definition with 2 and 3 both ask for 5, so 4 in stock fail.
bool ItemCollection::HasItems(std::span<const ItemDefinitionAmount> amounts) const {
    return std::ranges::all_of(amounts, [&](const ItemDefinitionAmount& wanted) {
        int needed = 0;
        for (const ItemDefinitionAmount& entry : amounts) {
            if (entry.definition == wanted.definition) needed += entry.amount;
        }
        return HasItem(*wanted.definition, needed);
    });
}

ItemInfo ItemCollection::GetItemInfo(const ItemDefinition& definition) const {
    const auto found = std::ranges::find(stacks, &definition, &ItemStack::Definition);
    return found == stacks.end() ? ItemInfo() : ItemInfo(*found);
}

ItemInfo ItemCollection::GetItemInfo(const Item& item) const {
    const ItemStack* stack = FindStack(item);
    return stack ? ItemInfo(*stack) : ItemInfo();
}

int ItemCollection::CanAddItem(const ItemDefinition& definition, int amount) const {
    return CanAddItem(*Item::Create(definition), amount);
}

int ItemCollection::CanAddItem(const Item& item, int amount) const {
    return Fitting(item, amount, ChooseSlot(item, ItemStack::NoSlot));
}

ItemInfo ItemCollection::AddItem(const ItemDefinition& definition, int amount) {
    return AddItem(ItemInfo::Of({&definition, amount}));
}

ItemInfo ItemCollection::AddItem(const ItemInfo& info) {
    ItemTransaction transaction;
    ItemInfo added = transaction.Grant(*this, info);
    transaction.Commit();
    return added;
}

void ItemCollection::AddItems(std::span<const ItemDefinitionAmount> amounts) {
    ItemTransaction transaction;
    for (const ItemDefinitionAmount& amount : amounts) transaction.Grant(*this, ItemInfo::Of(amount));
    transaction.Commit();
}

ItemInfo ItemCollection::AddWhatFits(const ItemInfo& info) {
    ItemTransaction transaction;
    ItemInfo added = transaction.Add(*this, info);
    transaction.Commit();
    return added;
}

int ItemCollection::RemoveItem(const ItemDefinition& definition, int amount) {
    ItemTransaction transaction;
    const int removed = transaction.Remove(*this, definition, amount);
    transaction.Commit();
    return removed;
}

ItemInfo ItemCollection::RemoveItem(const ItemInfo& info) {
    ItemTransaction transaction;
    ItemInfo removed = transaction.Remove(*this, info);
    transaction.Commit();
    return removed;
}

bool ItemCollection::RemoveItems(std::span<const ItemDefinitionAmount> amounts) {
    // Tested first, because Remove takes what it finds and would go on with less. An empty list
    // passes and answers true.
    if (!HasItems(amounts)) return false;
    ItemTransaction transaction;
    for (const auto& [definition, amount] : amounts) transaction.Remove(*this, *definition, amount);
    transaction.Commit();
    return true;
}

void ItemCollection::RemoveAll() {
    ItemTransaction transaction;
    // Walks a copy, because a removal erases from stacks. The copy shares the items, so FindStack
    // meets the very stack and not a similar one.
    for (const ItemStack& stack : std::vector(stacks)) transaction.Remove(*this, stack);
    transaction.Commit();
}

ItemInfo ItemCollection::GiveItem(const ItemInfo& info, ItemCollection& target) {
    ItemTransaction transaction;
    ItemInfo moved = transaction.Move(*this, info, target);
    transaction.Commit();
    return moved;
}

void ItemCollection::GiveAllItems(ItemCollection& target) {
    ItemTransaction transaction;
    for (const ItemStack& stack : std::vector(stacks)) transaction.Move(*this, stack, target);
    transaction.Commit();
}

int ItemCollection::ChooseSlot(const Item&, int) const { return ItemStack::NoSlot; }

// The limit is on the total per definition, so that an addition cannot push GetItemAmount past the
// range of int.
int ItemCollection::RoomAt(const Item& item, int) const {
    return std::numeric_limits<int>::max() - GetItemAmount(item.Definition());
}

const ItemStack* ItemCollection::FindStack(const Item& item) const {
    // Two slots may hold similar items, and then the very one is meant.
    auto found = std::ranges::find_if(stacks, [&](const ItemStack& stack) { return stack.item.get() == &item; });
    if (found == stacks.end()) {
        found = std::ranges::find_if(stacks, [&](const ItemStack& stack) { return stack.item->IsSimilar(item); });
    }
    return found == stacks.end() ? nullptr : &*found;
}

const ItemStack* ItemCollection::FindStackAt(int slot) const {
    const auto found = std::ranges::find(stacks, slot, &ItemStack::slot);
    return found == stacks.end() ? nullptr : &*found;
}

// A negative amount counts as 0. Of 5 unique items with 3 free stacks at most 3 fit, as each needs
// its own; 5 stackable ones need a single free stack, or none if they join one.
int ItemCollection::Fitting(const Item& item, int amount, int slot) const {
    const int fitting = std::clamp(amount, 0, RoomAt(item, slot));
    const int freeStacks = inventory->FreeStacks(*this);
    if (item.IsUnique()) return std::min(fitting, freeStacks);

    const bool joinsStack = slot == ItemStack::NoSlot ? FindStack(item) : FindStackAt(slot);
    return joinsStack || freeStacks > 0 ? fitting : 0;
}

// Expects an amount above 0 that Fitting has allowed. Answers a copy of the receiving stack with
// its whole amount, not only what was added.
ItemStack ItemCollection::Put(ItemPtr item, int amount, int slot) {
    if (item->IsUnique()) {
        // Each unique item gets a stack of 1: of 3, two go in by recursion and the last one below.
        // Once the given item is in, the others find it owned and are copied.
        for (; amount > 1; --amount) Put(item, 1, slot);
    } else {
        for (ItemStack& stack : stacks) {
            if (stack.slot != slot || !stack.item->IsSimilar(*item)) continue;
            stack.amount += amount;
            return stack;
        }
    }
    // An item names one collection as its owner, so one that already lies somewhere is copied and
    // not shared.
    if (item->collection) item = item->Copy();
    item->collection = this;
    // Keeps the stacks in slot order, a newcomer behind those of the same slot. Without slots that
    // is the order of arrival.
    const auto place = std::ranges::upper_bound(stacks, slot, {}, &ItemStack::slot);
    return *stacks.insert(place, ItemStack{{std::move(item), amount, this}, slot});
}

// Takes from one stack at most: asking 8 of a stack of 5 gives 5. A part leaves as a copy, because
// the stack keeps its item; a whole stack leaves as the item itself, which then has no owner and
// can be put elsewhere without a copy.
ItemInfo ItemCollection::Take(const Item& item, int amount) {
    const ItemStack* found = FindStack(item);
    if (!found || amount <= 0) return {};

    const auto stack = stacks.begin() + (found - stacks.data());
    if (amount < stack->amount) {
        stack->amount -= amount;
        return {stack->item->Copy(), amount, this};
    }
    ItemInfo taken = *stack;
    stacks.erase(stack);
    taken.item->collection = nullptr;
    return taken;
}

void ItemCollection::ReplaceStacks(std::vector<ItemStack> replacement) {
    for (const ItemStack& stack : stacks) {
        // When a move is undone, the source may already have claimed the item back, and the target
        // must not clear that owner.
        if (stack.item->collection == this) stack.item->collection = nullptr;
    }
    stacks = std::move(replacement);
    for (const ItemStack& stack : stacks) stack.item->collection = this;
}

void ItemSlot::Describe(Schema<ItemSlot>& schema) {
    schema.Field(VELDRA_MEMBER(ItemSlot, category));
    schema.Field(VELDRA_MEMBER(ItemSlot, sizeLimit));
}

void ItemSlotCollection::Describe(Schema<ItemSlotCollection>& schema) {
    schema.Base<ItemCollection>();
    schema.Field(VELDRA_MEMBER(ItemSlotCollection, slots)).Required();
}

ItemInfo ItemSlotCollection::GetItemInfoAtSlot(int slot) const {
    const ItemStack* stack = FindStackAt(slot);
    return stack ? ItemInfo(*stack) : ItemInfo();
}

bool ItemSlotCollection::SlotAccepts(int slot, const Item& item) const {
    if (slot < 0 || slot >= SlotCount()) return false;
    const ItemCategory* category = slots[slot].category;
    return !category || item.Definition().IsIn(*category);
}

// A similar stack below its limit counts as free. If slots 0 and 2 accept the item and 0 is full,
// the answer is 2; if both are full it is 0, which SwapIn then empties.
int ItemSlotCollection::GetTargetSlotIndex(const Item& item) const {
    int firstTaken = ItemStack::NoSlot;
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (!SlotAccepts(slot, item)) continue;
        if (RoomAt(item, slot) > 0) return slot;
        if (firstTaken == ItemStack::NoSlot) firstTaken = slot;
    }
    return firstTaken;
}

bool ItemSlotCollection::SwapIn(const ItemInfo& info, int slot) {
    ItemCollection* source = info.collection;
    if (!info || !source || source == this) return false;
    slot = ChooseSlot(*info.item, slot);
    if (!SlotAccepts(slot, *info.item)) return false;

    // Both leave before either arrives, so that the exchange works between collections that are full.
    ItemTransaction transaction;
    const ItemInfo replaced = transaction.Remove(*this, GetItemInfoAtSlot(slot));
    // With the old stack gone, RoomAt is the slot's whole limit: of 5 offered to a limit of 1, 1
    // moves and 4 stay in the source.
    const ItemInfo taken =
        transaction.Remove(*source, info.WithAmount(std::min(info.amount, RoomAt(*info.item, slot))));
    // Returning without Commit lets the transaction's destructor put both collections back, here
    // and when the source has no place for the old item.
    if (!taken || transaction.Add(*this, taken, slot).amount < taken.amount) return false;
    if (transaction.Add(*source, replaced).amount < replaced.amount) return false;
    transaction.Commit();
    return true;
}

int ItemSlotCollection::ChooseSlot(const Item& item, int wishedSlot) const {
    return wishedSlot == ItemStack::NoSlot ? GetTargetSlotIndex(item) : wishedSlot;
}

// Unique items ignore sizeLimit and take a slot alone. A stack of 3 with a limit of 5 leaves room
// for 2 similar items and for none of another kind. A stack above its limit gives 0, since clamp
// in Fitting needs an upper bound that is not negative.
int ItemSlotCollection::RoomAt(const Item& item, int slot) const {
    if (!SlotAccepts(slot, item)) return 0;
    const int limit = item.IsUnique() ? 1 : slots[slot].sizeLimit;
    const ItemStack* stack = FindStackAt(slot);
    if (!stack) return limit;
    return stack->item->IsSimilar(item) ? std::max(0, limit - stack->amount) : 0;
}

}  // namespace Veldra
