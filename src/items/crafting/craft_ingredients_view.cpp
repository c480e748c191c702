/*
 * Shows a recipe's ingredients in a fixed row of slots and describes the one that is clicked.
 * Initialize must run first to number the slots and give them the inventory and their click
 * handler; UpdateIngredients can then refill them as often as needed.
 */
#include "items/crafting/craft_ingredients_view.h"

#include <utility>

#include "platform/inventory/crafting.h"
#include "platform/inventory/views/display_panel.h"
#include "platform/inventory/views/item_description.h"
#include "platform/inventory/views/item_view_slot.h"

namespace Veldra::Views {

VELDRA_TYPE(CraftIngredientsView);

void CraftIngredientsView::Describe(Schema<CraftIngredientsView>& schema) {
    schema.Field(VELDRA_MEMBER(CraftIngredientsView, itemViewInredients)).Required();
    schema.Field(VELDRA_MEMBER(CraftIngredientsView, itemDescriptionPanel));
    schema.Field(VELDRA_MEMBER(CraftIngredientsView, itemDescription));
}

void CraftIngredientsView::Initialize(Inventory& playerInventory) {
    // The window calls this on each show, and a second pass would add a second click handler to
    // every slot.
    if (std::exchange(initialized, true)) return;
    int index = 0;
    for (const Ref<ItemViewSlot>& slot : itemViewInredients) {
        slot->Assign(nullptr, index++);
        slot->OnClick.Add(this, [this, slot] { ShowDescription(*slot); });
        slot->View().SetInventory(&playerInventory);
    }
}

void CraftIngredientsView::UpdateIngredients(const CraftingRecipe* recipe) {
    if (recipe) UpdateIngredients(recipe->Ingredients());
}

void CraftIngredientsView::UpdateIngredients(std::span<const ItemDefinitionAmount> ingredients) {
    for (size_t index = 0; index < itemViewInredients.size(); ++index) {
        // With 5 slots and 3 ingredients, the last 2 slots are hidden. Ingredients beyond the last
        // slot are left out.
        itemViewInredients[index]->Owner().SetActive(index < ingredients.size());
        if (index < ingredients.size()) itemViewInredients[index]->SetValue(ItemInfo::Of(ingredients[index]));
    }
}

void CraftIngredientsView::ShowDescription(const ItemViewSlot& slot) {
    if (!itemDescription) return;
    // The description is of a single item, whatever amount the recipe asks for. Both it and the
    // panel are optional.
    itemDescription->SetValue(slot.Value().WithAmount(1));
    if (!itemDescriptionPanel) return;
    itemDescriptionPanel->Open();
    itemDescriptionPanel->PlaceBeside(slot.Rectangle());
}

}  // namespace Veldra::Views
