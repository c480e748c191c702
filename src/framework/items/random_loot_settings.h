#pragma once

#include "platform/inventory/item_definition.h"

namespace Veldra {

struct RandomLootItem {
    static void Describe(Schema<RandomLootItem>& schema);

    // Content gives every value: a candidate written out without one has nothing of it.
    const ItemDefinition* itemDefinition = nullptr;
    int minAmaunt = 0;
    int maxAmaunt = 0;
    float chanceVeight = 0;
};

/// Gives at most one stack of one of its candidates.
struct RandomLootCell {
    static void Describe(Schema<RandomLootCell>& schema);

    std::vector<RandomLootItem> randomLootItems;
    float noItemChanceVeight = 0;
};

/// A weighted loot table.
class RandomLootSettings : public Asset {
public:
    static void Describe(Schema<RandomLootSettings>& schema);

    /// Rolls each cell once. Equal items from different cells are not merged.
    std::vector<ItemDefinitionAmount> GetRandomLoot() const;
    const std::vector<RandomLootCell>& Cells() const { return randomLootCells; }

protected:
    void Check(ContentCheck& check) const override;

private:
    static ItemDefinitionAmount GetRandomLootFromCell(const RandomLootCell& cell);

    std::vector<RandomLootCell> randomLootCells;
};

/// In content a candidate is a record, or for short `["Wood", min, max, weight]`, where max and weight may be left out.
template <>
struct Codec<RandomLootItem> {
    static void Read(Reader& reader, const Json& json, RandomLootItem& item);
};

}  // namespace Veldra
