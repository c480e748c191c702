/*
 * Reads loot tables from content and rolls them. Each cell is rolled separately and gives one item
 * stack or nothing, so the same item can turn up more than once in a result. `Check` reports
 * negative weights and reversed amount ranges.
 */
#include "framework/items/random_loot_settings.h"

#include "platform/core/random.h"

namespace Veldra {

VELDRA_ASSET(RandomLootSettings, "loot", "loot table");

void Codec<RandomLootItem>::Read(Reader& reader, const Json& json, RandomLootItem& item) {
    // An entry is either an object with named fields or a short array.
    if (json.IsObject()) return TypeOf<RandomLootItem>().Read(reader, json, &item);
    const Json::Array& parts = json.Items();
    if (!reader.Expect(parts.size() >= 2 && parts.size() <= 4, json, "[item, min, max, weight]")) return;
    reader.Read(parts[0], item.itemDefinition);
    reader.Read(parts[1], item.minAmaunt);
    // With two parts the single amount serves as both ends: [item, 2] gives exactly 2, and [item,
    // 2, 5] gives 2 to 5.
    reader.Read(parts[parts.size() > 2 ? 2 : 1], item.maxAmaunt);
    // The short form weighs 1 unless it says otherwise.
    item.chanceVeight = 1;
    if (parts.size() > 3) reader.Read(parts[3], item.chanceVeight);
}

void RandomLootItem::Describe(Schema<RandomLootItem>& schema) {
    schema.Field(VELDRA_MEMBER(RandomLootItem, itemDefinition));
    schema.Field(VELDRA_MEMBER(RandomLootItem, minAmaunt));
    schema.Field(VELDRA_MEMBER(RandomLootItem, maxAmaunt));
    schema.Field(VELDRA_MEMBER(RandomLootItem, chanceVeight));
}

void RandomLootCell::Describe(Schema<RandomLootCell>& schema) {
    schema.Field(VELDRA_MEMBER(RandomLootCell, randomLootItems));
    schema.Field(VELDRA_MEMBER(RandomLootCell, noItemChanceVeight));
}

void RandomLootSettings::Describe(Schema<RandomLootSettings>& schema) {
    schema.Field(VELDRA_MEMBER(RandomLootSettings, randomLootCells));
}

std::vector<ItemDefinitionAmount> RandomLootSettings::GetRandomLoot() const {
    std::vector<ItemDefinitionAmount> loot;
    for (const RandomLootCell& cell : randomLootCells) {
        const auto [definition, amount] = GetRandomLootFromCell(cell);
        // A winning row can still yield nothing, if it names no item or its amount comes out as 0.
        if (definition && amount >= 1) loot.push_back({definition, amount});
    }
    return loot;
}

ItemDefinitionAmount RandomLootSettings::GetRandomLootFromCell(const RandomLootCell& cell) {
    // The empty outcome competes with the items by weight: with items of 3 and 1 against 4 for
    // nothing, the first wins 3 times in 8 and half the rolls give nothing.
    const RandomLootItem* winner =
        Random().PickWeighted(cell.randomLootItems, &RandomLootItem::chanceVeight, cell.noItemChanceVeight);
    if (!winner) return {nullptr, 0};
    // The added 1 lets the largest amount come up: 2 to 5 is passed as 2 and 6. Saturating keeps
    // the largest integer from overflowing.
    return {winner->itemDefinition, Random().Range(winner->minAmaunt, SaturatingAdd(winner->maxAmaunt, 1))};
}

void RandomLootSettings::Check(ContentCheck& check) const {
    const auto isFaulty = [](const RandomLootItem& item) {
        // A weight of 0 passes, and so do equal amounts, which stand for a fixed count.
        return item.chanceVeight < 0 || item.minAmaunt > item.maxAmaunt;
    };
    for (const RandomLootCell& cell : randomLootCells) {
        if (cell.noItemChanceVeight < 0 || std::ranges::any_of(cell.randomLootItems, isFaulty)) {
            check.Error(*this, "randomLootCells", "a weight is negative, or a smallest amount is above the largest");
        }
    }
}

}  // namespace Veldra
