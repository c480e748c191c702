#pragma once

#include "platform/inventory/views/item_view_slots_container.h"

namespace Veldra {

class ItemSlotCollection;
class ScrollView;
class TabControl;

/// The stacks of a main collection that its tab lets through, then empty slots: as many as a limited inventory has
/// room for, and otherwise enough to fill the view.
class InventoryGrid : public ItemViewSlotsContainer {
public:
    static void Describe(Schema<InventoryGrid>& schema);

    /// Whether any of it would fit.
    bool CanAddItem(const ItemInfo& info, int index) override;

protected:
    void OnEnable() override;

private:
    std::vector<ItemInfo> Entries(Inventory& shown) override;
    void Accept(const ItemInfo& info, int index) override;
    void ShowTab();
    size_t CellsToFillView(size_t stackCount);

    Ref<TabControl> tabControl;
    Ref<ScrollView> scrollView;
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
