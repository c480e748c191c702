/*
 * Fills two kinds of slot container: a filtered grid over an inventory's main collection, and a
 * view with one cell per slot of a named slot collection. Both supply their cells through Entries,
 * judge an offered item in CanAddItem and move it in Accept. Accept uses the inventory or
 * collection without testing it, so CanAddItem has to have agreed first.
 */
#include "platform/inventory/views/inventory_grid.h"

#include "platform/inventory/inventory.h"
#include "platform/inventory/views/tab_control.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/layout_groups.h"

namespace Veldra {

VELDRA_TYPE(InventoryGrid);
VELDRA_TYPE(ItemSlotCollectionView);

void ItemInfoFilter::Describe(Schema<ItemInfoFilter>& schema) {
    schema.Field(VELDRA_MEMBER(ItemInfoFilter, categories));
}

bool ItemInfoFilter::Filter(const ItemInfo& info) const {
    if (categories.empty()) return true;
    const ItemDefinition* definition = info.Definition();
    // Null categories are skipped. Once the list names anything, an item without a definition is
    // refused.
    return definition && std::ranges::any_of(categories, [&](const ItemCategory* category) {
               return category && definition->IsIn(*category);
           });
}

void InventoryGrid::Describe(Schema<InventoryGrid>& schema) {
    schema.Base<ItemViewSlotsContainer>();
    schema.Link(VELDRA_MEMBER(InventoryGrid, tabControl));
    schema.Link(VELDRA_MEMBER(InventoryGrid, scrollView));
}

bool InventoryGrid::CanAddItem(const ItemInfo& info, int) {
    if (!GetInventory() || !info || !info.collection) return false;
    const ItemCollection& collection = GetInventory()->MainItemCollection();
    // What already lies in the main collection is refused, so a drop within the grid moves
    // nothing. A stack that fits only in part is accepted.
    return info.collection != &collection && collection.CanAddItem(*info.item, info.amount) > 0;
}

void InventoryGrid::OnEnable() {
    ItemViewSlotsContainer::OnEnable();
    if (tabControl) Listen(tabControl->OnTabChange, this, &InventoryGrid::ShowTab);
}

std::vector<ItemInfo> InventoryGrid::Entries(Inventory& shown) {
    const ItemCollection& collection = shown.MainItemCollection();
    const ItemCategory* filter = tabControl ? tabControl->SelectedCategory() : nullptr;
    std::vector<ItemInfo> entries;
    for (const ItemStack& stack : collection.Stacks()) {
        // A stack has to pass both the tab's category and the bound filter; with no tab control or
        // no selected category, only the latter decides.
        if ((!filter || stack.Definition()->IsIn(*filter)) && itemInfoFilter.Filter(stack)) entries.push_back(stack);
    }
    const int freeStacks = shown.FreeStacks(collection);
    // Growing the list appends empty entries, which become the empty cells. Seven stacks shown
    // with three free give ten cells; an unlimited inventory has no such number, so the view's
    // size decides.
    entries.resize(freeStacks == Inventory::Unlimited ? CellsToFillView(entries.size()) : entries.size() + freeStacks);
    return entries;
}

void InventoryGrid::Accept(const ItemInfo& info, int) {
    info.collection->GiveItem(info, GetInventory()->MainItemCollection());
}

void InventoryGrid::ShowTab() {
    Draw();
    if (scrollView) scrollView->ScrollToStart();
}

size_t InventoryGrid::CellsToFillView(size_t stackCount) {
    const Grid* grid = scrollView ? scrollView->Content().GetComponent<Grid>() : nullptr;
    // With no grid to measure, or while this is inactive, a single empty cell follows the stacks.
    if (!grid || !IsActiveAndEnabled()) return stackCount + 1;

    const Int2 visible = grid->CellsWithin(scrollView->Content().ParentRect()->Size());
    // Rounds up to whole rows, and to no fewer than are visible. With 4 columns and 5 visible
    // rows, 7 stacks need 2 rows but get 5, so 20 cells; 22 stacks need (22 + 3) / 4 = 6 rows, so
    // 24 cells.
    const size_t rows = std::max<size_t>(visible.y, (stackCount + visible.x - 1) / visible.x);
    return rows * visible.x;
}

void ItemSlotCollectionView::Describe(Schema<ItemSlotCollectionView>& schema) {
    schema.Base<ItemViewSlotsContainer>();
    schema.Field(VELDRA_MEMBER(ItemSlotCollectionView, collectionName)).Required();
}

bool ItemSlotCollectionView::CanAddItem(const ItemInfo& info, int index) {
    const ItemSlotCollection* collection = Collection();
    if (!collection || !info || info.collection == collection) return false;
    // A drop between the slots names none, so the collection picks the slot that is then tested.
    return collection->SlotAccepts(index == ItemStack::NoSlot ? collection->GetTargetSlotIndex(*info.item) : index,
                                   *info.item);
}

std::vector<ItemInfo> ItemSlotCollectionView::Entries(Inventory&) {
    const ItemSlotCollection* collection = Collection();
    std::vector<ItemInfo> entries;
    // Empty slots are added too, which keeps each entry's position equal to its slot number.
    // Without a collection the list stays empty.
    for (int slot = 0; collection && slot < collection->SlotCount(); ++slot) {
        entries.push_back(collection->GetItemInfoAtSlot(slot));
    }
    return entries;
}

void ItemSlotCollectionView::Accept(const ItemInfo& info, int index) { Collection()->SwapIn(info, index); }

ItemSlotCollection* ItemSlotCollectionView::Collection() const {
    return GetInventory() ? GetInventory()->GetSlotCollection(collectionName) : nullptr;
}

}  // namespace Veldra
