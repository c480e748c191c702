/*
 * Turns rewards into icon-and-amount cells for the product card and the purchase result popup.
 * RewardCells builds the entries, and FillCells writes them into the cell views in the same order.
 */
#include "monetization/store/reward_cells.h"

#include "platform/ui/row_cloning.h"

namespace Veldra::Views {

VELDRA_TYPE(StoreProductCellView);

void StoreProductCellView::Describe(Schema<StoreProductCellView>& schema) {
    schema.Field(VELDRA_MEMBER(StoreProductCellView, iconImage)).Required();
    schema.Link(VELDRA_MEMBER(StoreProductCellView, backgroundImage)).Required();
    schema.Link(VELDRA_MEMBER(StoreProductCellView, amountText)).Required();
    schema.Field(VELDRA_MEMBER(StoreProductCellView, hasItemBackgroundColor));
    schema.Field(VELDRA_MEMBER(StoreProductCellView, emptyBackgroundColor));
}

void StoreProductCellView::SetCellData(const StoreProductCellData* data) {
    iconImage->SetSprite(data ? data->icon : nullptr);
    // An amount of 5 shows \"5\", while 1 or less shows the icon without a number.
    amountText->SetText(data && data->amount > 1 ? std::to_string(data->amount) : "");
    backgroundImage->SetColor(data ? hasItemBackgroundColor : emptyBackgroundColor);
}

std::vector<StoreProductCellData> RewardCells(std::span<const ItemDefinitionAmount> items, const Sprite* coinIcon,
                                              int coins) {
    std::vector<StoreProductCellData> cells;
    for (const ItemDefinitionAmount& item : items) cells.push_back({item.definition->Icon(), item.amount});
    if (coins != 0) cells.push_back({coinIcon, coins});
    return cells;
}

void FillCells(std::vector<Ref<StoreProductCellView>>& cells, std::span<const StoreProductCellData> entries) {
    ShowClonedRows(cells, entries.size());
    // Goes over the cells, not the entries: with 5 cells and 3 entries the last two get null and
    // are emptied, so no old icon remains.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->SetCellData(i < entries.size() ? &entries[i] : nullptr);
}

}  // namespace Veldra::Views
