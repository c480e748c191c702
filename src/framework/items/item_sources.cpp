/*
 * Works out which items a player can obtain. `Of` has the sources in templates and assets register
 * their items and recipes, then `Resolve` adds what those recipes can make. `Add` records an item
 * both with its kind and without, which is what the two forms of `CanHave` look up.
 */
#include "framework/items/item_sources.h"

#include "framework/items/random_loot_settings.h"
#include "platform/content/content.h"
#include "platform/inventory/crafting.h"
#include "platform/scene/component.h"
#include "platform/scene/references.h"

namespace Veldra {

ItemSources ItemSources::Of(const Content& content) {
    ItemSources sources;
    for (const TemplateAsset* tree : content.All<TemplateAsset>()) {
        for (const IItemSource* source : tree->Root().GetComponentsInChildren<IItemSource>(Inactive::Include)) {
            source->AddItemSources(sources);
        }
    }
    for (const Asset* asset : content.All<Asset>()) {
        if (const auto* source = dynamic_cast<const IItemSource*>(asset)) source->AddItemSources(sources);
    }
    // Has to follow both loops, because a recipe from a template may need an ingredient that only
    // an asset supplies.
    sources.Resolve();
    return sources;
}

void ItemSources::Add(const ItemDefinition* item, ItemSourceKind kind) {
    if (!item) return;
    sources.emplace(item, kind);
    obtainable.insert(item);
}

void ItemSources::Add(std::span<const ItemDefinitionAmount> items, ItemSourceKind kind) {
    for (const ItemDefinitionAmount& item : items) {
        if (item.amount > 0) Add(item.definition, kind);
    }
}

void ItemSources::Add(const RandomLootSettings* loot) {
    if (!loot) return;
    for (const RandomLootCell& cell : loot->Cells()) {
        for (const RandomLootItem& candidate : cell.randomLootItems) {
            // A candidate without weight cannot win, and one whose largest amount is 0 gives
            // nothing.
            if (candidate.maxAmaunt > 0 && candidate.chanceVeight > 0)
                Add(candidate.itemDefinition, ItemSourceKind::Given);
        }
    }
}

void ItemSources::Offer(const CraftingRecipe* recipe) {
    if (recipe && std::ranges::find(recipes, recipe) == recipes.end()) recipes.push_back(recipe);
}

bool ItemSources::CanHave(const ItemDefinition& item) const { return obtainable.contains(&item); }

bool ItemSources::CanHave(const ItemDefinition& item, ItemSourceKind kind) const {
    return sources.contains({&item, kind});
}

void ItemSources::Resolve() {
    // A copy is used up here, so `OfferedRecipes` keeps the full list.
    std::vector<const CraftingRecipe*> waiting = recipes;
    // An output can unlock a recipe already passed over, hence the repeated passes. Given ore, and
    // the recipes sword from bar and bar from ore in that order, the first pass adds the bar, the
    // second the sword, and the third changes nothing and ends the loop.
    for (bool progressed = true; progressed;) {
        progressed = false;
        std::erase_if(waiting, [&](const CraftingRecipe* recipe) {
            const auto canHave = [&](const ItemDefinitionAmount& need) {
                return !need.definition || obtainable.contains(need.definition);
            };
            if (!std::ranges::all_of(recipe->Ingredients(), canHave)) return false;
            Add(recipe->Output(), ItemSourceKind::Crafted);
            progressed = true;
            return true;
        });
    }
}

}  // namespace Veldra
