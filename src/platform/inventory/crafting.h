#pragma once

#include <vector>

#include "platform/inventory/item_definition.h"

namespace Veldra {

class Inventory;

/// What some items can be turned into.
class CraftingRecipe : public Asset {
public:
    static void Describe(Schema<CraftingRecipe>& schema);

    /// From the running engine's content; none when it has no such recipe.
    static const CraftingRecipe* Find(std::string_view name);
    static const CraftingRecipe* FindByID(uint32_t id);

    /// What saved games know the recipe by: it must never change.
    uint32_t ID() const { return id; }
    const std::vector<ItemDefinitionAmount>& Ingredients() const { return ingredients; }
    /// Never empty.
    const std::vector<ItemDefinitionAmount>& Output() const { return output; }
    const ItemDefinitionAmount& MainOutput() const { return output.front(); }

private:
    /// A recipe that names no output makes one of the item it is named after.
    void Finalize(ContentCheck& check) override;

    uint32_t id = 0;
    std::vector<ItemDefinitionAmount> ingredients;
    std::vector<ItemDefinitionAmount> output;
};

/// Crafts from and into an inventory's main collection.
namespace CraftingProcessor {

bool CanCraft(const CraftingRecipe& recipe, const Inventory& inventory);
/// Takes all ingredients and grants the output, or changes nothing.
bool Craft(const CraftingRecipe& recipe, Inventory& inventory);

}  // namespace CraftingProcessor

}  // namespace Veldra
