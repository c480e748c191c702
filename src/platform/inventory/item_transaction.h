#pragma once

#include <optional>
#include <vector>

#include "platform/inventory/item_collection.h"

namespace Veldra {

/// Changes to collections that happen together or not at all. Nobody hears of them before `Commit`, and without it
/// they are undone when the transaction ends. Each step answers what it really moved, which may be nothing.
class ItemTransaction {
public:
    ItemTransaction() = default;
    ~ItemTransaction();
    ItemTransaction(const ItemTransaction&) = delete;
    ItemTransaction& operator=(const ItemTransaction&) = delete;

    ItemInfo Add(ItemCollection& target, const ItemInfo& info, int slot = ItemStack::NoSlot);
    /// As `Add`, and what does not fit drops at the owner's feet on `Commit`.
    ItemInfo Grant(ItemCollection& target, const ItemInfo& info);
    ItemInfo Remove(ItemCollection& source, const ItemInfo& info);
    int Remove(ItemCollection& source, const ItemDefinition& definition, int amount);
    ItemInfo Move(ItemCollection& source, const ItemInfo& info, ItemCollection& target);

    void Commit();

private:
    struct Touched {
        Ref<ItemCollection> collection;
        std::vector<ItemStack> stacksBefore;
    };

    struct Change {
        Ref<ItemCollection> collection;
        ItemInfo info;
        /// None for a removal.
        std::optional<ItemStack> receiver;
    };

    void Touch(ItemCollection& collection);
    static void Announce(const Change& change);
    static void AnnounceUpdates(const std::vector<Touched>& updated);

    std::vector<Touched> touched;
    std::vector<Change> changes;
    /// Each names the collection that refused it.
    std::vector<ItemInfo> overflow;
};

}  // namespace Veldra
