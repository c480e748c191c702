/*
 * Turns ingredients into products inside an inventory's main collection, following recipes from
 * the content. Finalize fills in a missing output, and Craft relies on that list when it grants
 * the products. CanCraft is the same test that Craft makes first, so a caller can show whether a
 * recipe is available without crafting it.
 */
#include "platform/inventory/crafting.h"

#include "platform/inventory/inventory.h"
#include "platform/inventory/item_transaction.h"
#include "platform/inventory/stable_ids.h"

namespace Veldra {

VELDRA_ASSET(CraftingRecipe, "recipes", "recipe");
VELDRA_CONTENT_RULE(CheckStableIDs<CraftingRecipe>);

void CraftingRecipe::Describe(Schema<CraftingRecipe>& schema) {
    schema.Field(VELDRA_MEMBER(CraftingRecipe, id));
    schema.Field(VELDRA_MEMBER(CraftingRecipe, ingredients));
    schema.Field(VELDRA_MEMBER(CraftingRecipe, output));
}

const CraftingRecipe* CraftingRecipe::Find(std::string_view name) { return GameContent().Find<CraftingRecipe>(name); }

const CraftingRecipe* CraftingRecipe::FindByID(uint32_t id) { return FindAssetByID<CraftingRecipe>(id); }

void CraftingRecipe::Finalize(ContentCheck& check) {
    // With no output given, a recipe named "Rope" ends up with the single entry of 1 Rope.
    if (!output.empty()) return;
    const auto* namesake = check.GetContent().Find<ItemDefinition>(Name());
    if (!namesake) check.Error(*this, fmt::format("expected an \"output\", as no item is named \"{}\"", Name()));
    output.push_back({namesake, 1});
}

bool CraftingProcessor::CanCraft(const CraftingRecipe& recipe, const Inventory& inventory) {
    return inventory.MainItemCollection().HasItems(recipe.Ingredients());
}

bool CraftingProcessor::Craft(const CraftingRecipe& recipe, Inventory& inventory) {
    if (!CanCraft(recipe, inventory)) return false;

    ItemCollection& collection = inventory.MainItemCollection();
    ItemTransaction transaction;
    // The amounts that Remove answers go unread here: the check above is what prevents a partial
    // payment.
    for (const auto& [definition, amount] : recipe.Ingredients()) transaction.Remove(collection, *definition, amount);
    for (const ItemDefinitionAmount& product : recipe.Output()) transaction.Grant(collection, ItemInfo::Of(product));
    transaction.Commit();
    return true;
}

}  // namespace Veldra
