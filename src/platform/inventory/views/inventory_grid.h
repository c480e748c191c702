#pragma once

#include "platform/inventory/views/item_view_slots_container.h"

namespace Veldra {

class ItemSlotCollection;
class ScrollView;
class TabControl;

/// Which items a grid lets through: those in any of its categories, or all when it names none.
struct ItemInfoFilter {
    static void Describe(Schema<ItemInfoFilter>& schema);

    bool Filter(const ItemInfo& info) const;

    std::vector<const ItemCategory*> categories;
};

/// The stacks of a main collection that its tab lets through, then empty slots: as many as a limited inventory has
/// room for, and otherwise enough to fill the view.
class InventoryGrid : public ItemViewSlotsContainer {
public:
    static void Describe(Schema<InventoryGrid>& schema);

    /// Whether any of it would fit.
    bool CanAddItem(const ItemInfo& info, int index) override;
    /// Lets through only what the filter does, besides what the tab lets through. Draw to show the change.
    void BindItemInfoFilter(ItemInfoFilter filter) { itemInfoFilter = std::move(filter); }

protected:
    void OnEnable() override;

private:
    std::vector<ItemInfo> Entries(Inventory& shown) override;
    void Accept(const ItemInfo& info, int index) override;
    void ShowTab();
    size_t CellsToFillView(size_t stackCount);

    Ref<TabControl> tabControl;
    Ref<ScrollView> scrollView;
    ItemInfoFilter itemInfoFilter;
};

/// The slots of a slot collection, in order: what is worn, or what is held.
class ItemSlotCollectionView : public ItemViewSlotsContainer {
public:
    static void Describe(Schema<ItemSlotCollectionView>& schema);

    /// Whether the item belongs in that slot, taken or not.
    bool CanAddItem(const ItemInfo& info, int index) override;

private:
    std::vector<ItemInfo> Entries(Inventory& shown) override;
    void Accept(const ItemInfo& info, int index) override;
    ItemSlotCollection* Collection() const;

    std::string collectionName;
};

}  // namespace Veldra
