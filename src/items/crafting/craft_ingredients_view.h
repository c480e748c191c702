#pragma once

#include <span>
#include <vector>

#include "platform/inventory/item_definition.h"
#include "platform/scene/component.h"

namespace Veldra {
class CraftingRecipe;
class DisplayPanel;
class Inventory;
class ItemDescription;
class ItemViewSlot;
}  // namespace Veldra

namespace Veldra::Views {

/// A row of ingredients, each with how many the player has. A tap on one describes it.
class CraftIngredientsView : public Component {
public:
    static void Describe(Schema<CraftIngredientsView>& schema);

    /// Only the first call counts.
    void Initialize(Inventory& playerInventory);
    /// None changes nothing.
    void UpdateIngredients(const CraftingRecipe* recipe);
    /// Shows as many as it has slots for.
    void UpdateIngredients(std::span<const ItemDefinitionAmount> ingredients);

    const std::vector<Ref<ItemViewSlot>>& ItemViewInredients() const { return itemViewInredients; }

private:
    void ShowDescription(const ItemViewSlot& slot);

    std::vector<Ref<ItemViewSlot>> itemViewInredients;
    Ref<DisplayPanel> itemDescriptionPanel;
    Ref<ItemDescription> itemDescription;
    bool initialized = false;
};

}  // namespace Veldra::Views
