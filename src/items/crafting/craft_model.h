#pragma once

#include <vector>

#include "framework/items/item_sources.h"
#include "platform/inventory/crafting.h"
#include "platform/storage/saver.h"

namespace Veldra::Models {

/// One row of the table of what can be crafted by hand.
struct RecipeData {
    static void Describe(Schema<RecipeData>& schema);

    const CraftingRecipe* recipe = nullptr;
    int openLevel = 1;
    /// 0: open from the start.
    int pointsCost = 0;
};

struct CraftData {
    static void Describe(Schema<CraftData>& schema);

    /// The recipes opened with points, in the order they were opened.
    std::vector<uint32_t> openRecipes;
};

/// Which recipes the player may use. One that is not in the table costs nothing and needs level 1.
class CraftModel : public Saved<CraftData>, public IItemSource {
public:
    static void Describe(Schema<CraftModel>& schema);
    void AddItemSources(ItemSources& sources) const override;

    const std::vector<RecipeData>& RecipeDatas() const { return recipeDatas; }
    const std::vector<uint32_t>& OpenRecipes() const { return data.openRecipes; }
    int CraftPointsPerLevel() const { return craftPointsPerLevel; }
    int ResetOnePointPrice() const { return resetOnePointPrice; }

    int GetRecipeCost(uint32_t recipeID) const { return RowOf(recipeID).pointsCost; }
    int GetRecipeLevel(uint32_t recipeID) const { return RowOf(recipeID).openLevel; }
    bool IsRecipeOpened(uint32_t recipeID) const { return WasBought(recipeID) || GetRecipeCost(recipeID) == 0; }

    int GetAllCraftPoints(int level) const { return craftPointsPerLevel * (level - 1); }
    int GetSpendedCraftPoints() const;
    /// Negative when the opened recipes have come to cost more than was earned.
    int GetNotSpendedCraftPoints(int level) const { return GetAllCraftPoints(level) - GetSpendedCraftPoints(); }
    /// Looks at the points only, not at the recipe's level.
    bool CanOpenRecipe(uint32_t recipeID, int level) const;

    /// The caller checks the points, and takes the payment for a reset.
    void AddOpenRecipe(uint32_t recipeID);
    void ResetSpendedCraftPoints();
    void ItemCrafted(const ItemDefinitionAmount& output) { OnItemCrafted.Raise(output); }

    Event<uint32_t> OnRecipeOpened;
    Event<const ItemDefinitionAmount&> OnItemCrafted;
    Event<> OnCraftPointsReseted;

private:
    RecipeData RowOf(uint32_t recipeID) const;
    bool WasBought(uint32_t recipeID) const;

    std::vector<RecipeData> recipeDatas;
    int craftPointsPerLevel = 2;
    int resetOnePointPrice = 1;
};

}  // namespace Veldra::Models
