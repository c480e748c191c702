/*
 * Keeps items in named collections that are set up on first access through Collections(), which
 * finds the main collection and puts in the start items. Counting, finding and removing go over
 * Possessions(), while recording and restoring go over the collections that IsSaved accepts, so
 * hidden ones are saved but not counted. Restoring empties those collections, places the stacks
 * through RestoreStack, and raises the updates last. Check reads the field directly and so leaves
 * an inventory that has not been set up as it is.
 */
#include "platform/inventory/inventory.h"

#include <algorithm>
#include <set>

#include "platform/inventory/item_transaction.h"

namespace Veldra {
namespace {

bool IsMain(const std::unique_ptr<ItemCollection>& collection) {
    return collection && collection->Purpose() == ItemCollectionPurpose::Main;
}

bool IsSaved(const ItemCollection& collection) { return collection.Purpose() != ItemCollectionPurpose::Loadout; }

}  // namespace

VELDRA_TYPE(Inventory);

void GroupItemRestriction::Describe(Schema<GroupItemRestriction>& schema) {
    schema.Field(VELDRA_MEMBER(GroupItemRestriction, collections));
    schema.Field(VELDRA_MEMBER(GroupItemRestriction, fullSizeLimit)).Required();
}

bool GroupItemRestriction::Covers(const ItemCollection& collection) const {
    return collections.empty() || std::ranges::find(collections, collection.Name()) != collections.end();
}

void InventoryRecord::Stack::Describe(Schema<Stack>& schema) {
    schema.Base<ItemRecord>();
    schema.Field(VELDRA_MEMBER(Stack, slot));
}

void Inventory::Describe(Schema<Inventory>& schema) {
    schema.Field(VELDRA_MEMBER(Inventory, collections));
    schema.Field(VELDRA_MEMBER(Inventory, restrictions));
}

const std::vector<std::unique_ptr<ItemCollection>>& Inventory::Collections() const {
    // On first use and not in the creation step: savers and spawners fill inventories whose objects are still asleep.
    if (!mainCollection) const_cast<Inventory*>(this)->Initialize();
    return collections;
}

ItemCollection& Inventory::MainItemCollection() const {
    Collections();
    return *mainCollection;
}

ItemCollection* Inventory::GetItemCollection(std::string_view name) const {
    for (const auto& collection : Collections()) {
        if (collection->Name() == name) return collection.get();
    }
    return nullptr;
}

ItemSlotCollection* Inventory::GetSlotCollection(std::string_view name) const {
    return dynamic_cast<ItemSlotCollection*>(GetItemCollection(name));
}

int Inventory::GetItemAmount(const ItemDefinition& definition) const {
    int total = 0;
    for (const ItemCollection* collection : Possessions()) total += collection->GetItemAmount(definition);
    return total;
}

ItemInfo Inventory::GetItemInfo(const ItemDefinition& definition) const {
    for (const ItemCollection* collection : Possessions()) {
        if (ItemInfo info = collection->GetItemInfo(definition)) return info;
    }
    return {};
}

ItemInfo Inventory::GetItemInfo(const Item& item) const {
    for (const ItemCollection* collection : Possessions()) {
        if (ItemInfo info = collection->GetItemInfo(item)) return info;
    }
    return {};
}

int Inventory::RemoveItem(const ItemDefinition& definition, int amount) {
    ItemTransaction transaction;
    int removed = 0;
    for (ItemCollection* collection : Possessions()) {
        // Each collection is asked only for what is still owed: to remove 5 when the main
        // collection gives 3, the next is asked for 2. A shortage does not undo anything; what was
        // found is still taken and counted in the answer.
        removed += transaction.Remove(*collection, definition, amount - removed);
    }
    transaction.Commit();
    return removed;
}

bool Inventory::CanAddItem(const ItemInfo& info) const {
    // An empty info answers false before its item is dereferenced. Partial room is not enough:
    // room for 7 of 10 answers false.
    return info && MainItemCollection().CanAddItem(*info.item, info.amount) >= info.amount;
}

// The strictest covering restriction decides. A limit of 10 shared by collections with 4 and 3
// stacks leaves 3, and a second restriction with room for 5 does not raise that, because the
// result so far is the upper bound of the clamp.
int Inventory::FreeStacks(const ItemCollection& collection) const {
    int freeStacks = Unlimited;
    for (const GroupItemRestriction& restriction : restrictions) {
        if (!restriction.Covers(collection)) continue;
        int room = restriction.fullSizeLimit;
        for (const auto& member : collections) {
            if (restriction.Covers(*member)) room -= static_cast<int>(member->Stacks().size());
        }
        // Room is negative when the members already hold more than the limit, such as 12 stacks
        // under a limit of 10; the clamp makes that 0.
        freeStacks = std::clamp(room, 0, freeStacks);
    }
    return freeStacks;
}

InventoryRecord Inventory::Record() const {
    InventoryRecord record;
    for (const auto& collection : Collections()) {
        if (!IsSaved(*collection)) continue;
        // This creates the entry even for a collection without stacks, so an empty one is recorded
        // under its name too.
        auto& saved = record.collections[collection->Name()];
        for (const ItemStack& stack : collection->Stacks())
            saved.push_back({stack.item->Record(stack.amount), stack.slot});
    }
    return record;
}

void Inventory::Restore(const InventoryRecord& record) {
    // If this is the first access, Collections() puts in the start items and the loop then clears
    // them, so they do not come on top of the saved ones. Collections that the record does not
    // name are emptied as well.
    for (const auto& collection : Collections()) {
        if (IsSaved(*collection)) collection->ReplaceStacks({});
    }
    for (const auto& [name, stacks] : record.collections) {
        for (const InventoryRecord::Stack& stack : stacks) RestoreStack(name, stack);
    }
    // Updates wait until the stacks are all placed, so that a listener never redraws a
    // half-restored inventory.
    for (const auto& collection : collections) {
        if (IsSaved(*collection)) collection->OnUpdate.Raise();
    }
    OnUpdate.Raise();
}

void Inventory::RestoreStack(std::string_view collectionName, const InventoryRecord::Stack& stack) {
    // A stack with an amount below 1, or whose definition the content no longer has, is left out.
    const ItemPtr item = stack.amount > 0 ? Item::Restore(stack) : nullptr;
    if (!item) return;

    const int amount = item->IsUnique() ? 1 : stack.amount;
    ItemCollection* collection = GetItemCollection(collectionName);
    const int slot = collection ? collection->ChooseSlot(*item, stack.slot) : ItemStack::NoSlot;
    // A stack is placed whole or not at all: 5 saved items with room for 3 at the slot go to the
    // main collection together. So does a stack whose collection has since become a loadout, which
    // a restore must not fill.
    if (collection && IsSaved(*collection) && collection->RoomAt(*item, slot) >= amount) {
        collection->Put(item, amount, slot);
    } else if (mainCollection->RoomAt(*item, ItemStack::NoSlot) >= amount) {
        // The pointer is used directly because Restore has already gone through Collections().
        // Another caller would have to do that first.
        mainCollection->Put(item, amount, ItemStack::NoSlot);
    }
}

void Inventory::Check(ContentCheck& check) const {
    // Naming no collections is valid, since Initialize then adds one.
    if (collections.empty()) return;
    const auto main = std::ranges::find_if(collections, IsMain);
    // The count comes first so that the iterator is dereferenced only when a main collection was
    // found. IsMain answers false for a null entry.
    if (std::ranges::count_if(collections, IsMain) != 1 || dynamic_cast<ItemSlotCollection*>(main->get())) {
        check.Error(*this, "collections", "expected exactly one collection of purpose Main, without slots");
    }
    std::set<std::string_view> names;
    for (const auto& collection : collections) {
        if (collection && !names.insert(collection->Name()).second) {
            check.Error(*collection, fmt::format("there is another collection named \"{}\"", collection->Name()));
        }
    }
    for (const GroupItemRestriction& restriction : restrictions) {
        for (const std::string& name : restriction.collections) {
            if (!names.contains(name))
                check.Error(*this, "restrictions", fmt::format("no collection named \"{}\"", name));
        }
    }
}

void Inventory::Initialize() {
    if (collections.empty()) collections.push_back(std::make_unique<ItemCollection>());
    // Relies on the rule that Check enforces, as the result of the search is dereferenced
    // untested. It is set before any item goes in, so that a call to Collections() during the
    // filling does not start the setup again.
    mainCollection = std::ranges::find_if(collections, IsMain)->get();
    for (const auto& collection : collections) {
        collection->inventory = this;
        for (const auto& [definition, amount] : collection->startItems) {
            const ItemPtr item = Item::Create(*definition);
            collection->Put(item, amount, collection->ChooseSlot(*item, ItemStack::NoSlot));
        }
    }
}

std::vector<ItemCollection*> Inventory::Possessions() const {
    using enum ItemCollectionPurpose;
    // Asking for the main collection does the setup, which lets the loop read the field directly.
    // The loop skips Main because it is already in front, where RemoveItem needs it in order to
    // take from it first.
    std::vector<ItemCollection*> possessions{&MainItemCollection()};
    for (const auto& collection : collections) {
        const ItemCollectionPurpose purpose = collection->Purpose();
        if (purpose != Main && purpose != Loadout && purpose != Hide) possessions.push_back(collection.get());
    }
    return possessions;
}

}  // namespace Veldra
