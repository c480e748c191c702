#pragma once

#include <set>
#include <span>
#include <vector>

#include "platform/inventory/item_definition.h"

namespace Veldra {

class Content;
class CraftingRecipe;
class RandomLootSettings;

/// How a player comes by an item. Some goals want one way in particular: a step that counts mining wants a vein.
enum class ItemSourceKind {
    /// Cut, mined or dug out of the world.
    Mined,
    /// Picked up by hand where it grows or lies.
    Picked,
    /// Looted, caught, given or bought with coins earned in play.
    Given,
    /// Made from other items by hand, at a bench or in a machine.
    Crafted,
};

/// Everything that content lets a player come by without paying real money, worked out from its sources and from
/// the recipes that are offered somewhere. It is how the content check proves that the game can be finished.
class ItemSources {
public:
    /// Gathers every source that content holds: `IItemSource` components of its templates and scenes, and assets.
    static ItemSources Of(const Content& content);

    void Add(const ItemDefinition* item, ItemSourceKind kind);
    void Add(std::span<const ItemDefinitionAmount> items, ItemSourceKind kind = ItemSourceKind::Given);
    /// Each candidate of the table that can come out of a roll.
    void Add(const RandomLootSettings* loot);
    /// A recipe that the hands, a bench or a machine make: its output can be had once all its ingredients can.
    void Offer(const CraftingRecipe* recipe);

    bool CanHave(const ItemDefinition& item) const;
    bool CanHave(const ItemDefinition& item, ItemSourceKind kind) const;
    /// The recipes that something in play makes, in the order they were found.
    const std::vector<const CraftingRecipe*>& OfferedRecipes() const { return recipes; }

private:
    /// Follows the offered recipes until no more items become obtainable.
    void Resolve();

    std::set<std::pair<const ItemDefinition*, ItemSourceKind>> sources;
    std::set<const ItemDefinition*> obtainable;
    std::vector<const CraftingRecipe*> recipes;
};

/// A component or asset that gives the player items in play, or offers recipes.
class IItemSource {
public:
    virtual ~IItemSource() = default;
    virtual void AddItemSources(ItemSources& sources) const = 0;
};

}  // namespace Veldra
