/*
 * Rolls small loot tables many times and compares how often each result came up. A cell gives one
 * candidate or nothing, and the results of all cells are joined into one text that serves as the
 * key of the tally.
 */
#include "framework/items/random_loot_settings.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using RandomLootTest = EngineTest;

// An empty roll is counted under the empty text, and two cells that give the same item stay two
// entries.
std::map<std::string, int> Tally(std::string_view table, int rolls) {
    std::map<std::string, int> outcomes;
    for (int i = 0; i < rolls; ++i) {
        std::string outcome;
        for (const auto& [item, amount] : GameContent().Find<RandomLootSettings>(table)->GetRandomLoot()) {
            outcome += fmt::format("{} {};", item->Name(), amount);
        }
        ++outcomes[outcome];
    }
    return outcomes;
}

TEST_F(RandomLootTest, CellsAreRolledByWeightAndNeverMerged) {
    // A candidate written out as an object has only the values it names: naming just its item, it gives nothing.
    BootWithShippedContent(R"({"loot": [
      {"name": "Test Chancy", "randomLootCells": [
        {"randomLootItems": [["Wood", 1, 2], ["Stone", 1], ["Rope", 1, 1, 0]], "noItemChanceVeight": 2}]},
      {"name": "Test Sure", "randomLootCells": [
        {"randomLootItems": [["Wood", 2]]}, {}, {"randomLootItems": [["Stone", 0]]}, {"randomLootItems": [{}]},
        {"randomLootItems": [{"itemDefinition": "Rope"}]},
        {"randomLootItems": [["Wood", 2, 2, 0], ["Stone", 1, 1, 0]]}]}]})");
    const auto share = [](const char* outcome, int count) {
        return testing::Pair(outcome, testing::AllOf(testing::Gt(count - 150), testing::Lt(count + 150)));
    };
    // The weights are Wood 1, Stone 1, Rope 0 and nothing 2, so 8000 rolls give 4000 empty, 2000
    // Stone and 2000 Wood, split evenly between amounts 1 and 2.
    EXPECT_THAT(Tally("Test Chancy", 8000), testing::ElementsAre(share("", 4000), share("Stone 1;", 2000),
                                                                 share("Wood 1;", 1000), share("Wood 2;", 1000)));
    EXPECT_THAT(Tally("Test Sure", 50), testing::ElementsAre(testing::Pair("Wood 2;Wood 2;", 50)));
}

}  // namespace
}  // namespace Veldra
