#pragma once

#include <span>
#include <vector>

#include "platform/inventory/item_definition.h"
#include "platform/ui/image.h"
#include "platform/ui/label.h"

namespace Veldra::Views {

struct StoreProductCellData {
    const Sprite* icon = nullptr;
    int amount = 0;
};

/// One icon with its amount.
class StoreProductCellView : public Component {
public:
    static void Describe(Schema<StoreProductCellView>& schema);

    /// None empties the cell.
    void SetCellData(const StoreProductCellData* data);

private:
    Ref<Image> iconImage;
    Ref<Image> backgroundImage;
    Ref<Label> amountText;
    Color hasItemBackgroundColor;
    Color emptyBackgroundColor;
};

/// A cell for each item, and one more for the coins unless there are none.
std::vector<StoreProductCellData> RewardCells(std::span<const ItemDefinitionAmount> items, const Sprite* coinIcon,
                                              int coins);

/// Shows one cell for each entry, and hides the rest.
void FillCells(std::vector<Ref<StoreProductCellView>>& cells, std::span<const StoreProductCellData> entries);

}  // namespace Veldra::Views
