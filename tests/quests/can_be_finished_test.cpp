/*
 * These tests feed small pieces of content to the content check and look for errors about quest
 * goals that no player could reach. `Fixture` supplies three items and one recipe, and each case
 * adds a goal with or without a way to meet it. The checks look for particular messages instead of
 * an empty list, so other complaints about such sparse content do not disturb them.
 */
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

// Three items that nothing gives until a case adds a source.
std::string Fixture(std::string_view more) {
    // Doubled braces are how fmt writes a single one; the lone pair at the end takes `more`. A
    // comma already stands before it, so `more` must start with a member of its own.
    return fmt::format(R"({{
      "items": [{{"name": "Powder", "id": 1}}, {{"name": "Flint", "id": 2}}, {{"name": "Rope", "id": 3}}],
      "recipes": [{{"name": "Rope", "id": 1, "ingredients": [["Flint", 2]], "output": ["Rope"]}}],
      {}}})",
                       more);
}

constexpr std::string_view NoPowder = "nothing in play gives \"Powder\" without real money";

TEST(CanBeFinishedTest, ItemsThatAGoalNeedsMustHaveASourceThatCostsNoRealMoney) {
    // This step makes Powder necessary. The cases below differ only in where Powder could come
    // from.
    const std::string haveStep =
        R"("questSteps": [{"name": "S", "questConditionData": {"type": "GetOneItemConditionData", "itemDefinition": "Powder"}}])";
    // Keeps the step and adds a purchase that rewards Powder, so that the price type alone decides
    // the outcome.
    const auto purchase = [&](const char* price) {
        return fmt::format(
            R"({}, "purchases": [{{"name": "P", "priceType": "{}", "rewardType": "Items", "itemsRewad": ["Powder"]}}])",
            haveStep, price);
    };
    // The flag says whether Powder counts as obtainable. Watching ads is refused like real money,
    // while a price in coins is accepted.
    const std::pair<std::string, bool> cases[] = {
        {haveStep, false},
        {purchase("RealPaiement"), false},
        {purchase("Ads"), false},
        {purchase("Coins"), true},
        {haveStep + R"(, "dialogueEvents": [{"name": "Gift", "type": "RewardEvent",
                        "reward": {"randomLootCells": [{"randomLootItems": [["Powder", 1]]}]}}])",
         true},
        // A candidate that a roll can never give is no source.
        {haveStep + R"(, "dialogueEvents": [{"name": "Gift", "type": "RewardEvent",
                        "reward": {"randomLootCells": [{"randomLootItems": [["Powder", 1, 1, 0], ["Flint", 1]]}]}}])",
         false},
    };
    for (const auto& [json, obtainable] : cases) {
        const std::vector<std::string> errors = ContentErrors(Fixture(json));
        if (obtainable) {
            EXPECT_THAT(errors, Not(Contains(HasSubstr(NoPowder)))) << json;
        } else {
            // The error must also name the place of the goal: the file, then the path to the
            // field, with list positions counted from 0.
            EXPECT_THAT(errors, Contains(AllOf(HasSubstr("test.json: /questSteps/0/questConditionData/itemDefinition"),
                                               HasSubstr(NoPowder))))
                << json;
        }
    }
}

TEST(CanBeFinishedTest, ACraftedItemNeedsAnOfferedRecipeWhoseIngredientsCanBeHad) {
    const std::string craftStep =
        R"("questSteps": [{"name": "S", "questConditionData": {"type": "CraftItemConditionData", "itemDefinition": "Rope"}}])";
    // Puts the recipe among those that the player can make by hand. Without it the recipe exists
    // but nobody offers it.
    const std::string hands =
        R"("templates": [{"name": "Models", "CraftModel": {"recipeDatas": [{"recipe": "Rope"}]}}])";
    const std::string flint = R"("dialogueEvents": [{"name": "Gift", "type": "RewardEvent",
                                  "reward": {"randomLootCells": [{"randomLootItems": [["Flint", 2]]}]}}])";
    constexpr std::string_view noRecipe = "no recipe that the hands, a bench or a machine make gives \"Rope\"";
    constexpr std::string_view noFlint = "/recipes/0/ingredients: nothing in play gives \"Flint\"";

    const std::vector<std::string> unoffered = ContentErrors(Fixture(craftStep + ", " + flint));
    EXPECT_THAT(unoffered, Contains(HasSubstr(noRecipe)));
    // Flint can be had here, so the missing offer must be the only complaint of the two.
    EXPECT_THAT(unoffered, Not(Contains(HasSubstr(noFlint))));

    const std::vector<std::string> noIngredient = ContentErrors(Fixture(craftStep + ", " + hands));
    // The recipe is offered, but its ingredient has no source. Such a recipe does not count as a
    // way to get Rope, so the goal and the ingredient are both reported.
    EXPECT_THAT(noIngredient, Contains(HasSubstr(noRecipe)));
    EXPECT_THAT(noIngredient, Contains(HasSubstr(noFlint)));

    const std::vector<std::string> fine = ContentErrors(Fixture(craftStep + ", " + hands + ", " + flint));
    EXPECT_THAT(fine, Not(Contains(HasSubstr(noRecipe))));
    EXPECT_THAT(fine, Not(Contains(HasSubstr(noFlint))));

    // Given is not mined: a step that counts what is mined or picked needs a vein or a plant of it.
    const std::string gatherStep = R"("questSteps": [{"name": "S", "questConditionData":
                                       {"type": "MineResourcesConditionData", "resourcesItemDefinition": "Flint"}}])";
    // The gift of Flint that satisfied the recipe above does not help this step.
    EXPECT_THAT(ContentErrors(Fixture(gatherStep + ", " + flint)),
                Contains(HasSubstr("nothing in the world is cut, mined or picked for \"Flint\"")));
}

TEST(CanBeFinishedTest, DevicesCollectionsAndCreaturesAreCheckedToo) {
    // One piece of content holds all the goals: a gate and a collection that need Powder, two
    // creatures to kill and a hut to build. Only the boar has a source, through the spawner in the
    // scene.
    const std::vector<std::string> errors = ContentErrors(Fixture(R"(
      "templates": [{"name": "Gate", "ActivateByItems": {"key": "Gate", "requiredItems": [["Powder", 2]]}},
                    {"name": "Book", "CollectionsModel": {"collections": [{"id": "Dust", "collectionItems": ["Powder"]}]}}],
      "questSteps": [{"name": "S", "questConditionData": {"type": "KillEnemiesConditionData", "enemyIDs": ["Crab", "Boar"]}},
                     {"name": "Hut", "questConditionData": {"type": "PlacedBuildingPieceConditionData", "buildingName": "Hut"}}],
      "scenes": [{"name": "Shore", "buildIndex": 2, "children": [{"name": "Haunt", "EnemiesSpawner": {"enemyTargetID": "Boar"}}]}])"));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("/templates/0/ActivateByItems/requiredItems"), HasSubstr(NoPowder))));
    EXPECT_THAT(errors, Contains(AllOf(HasSubstr("collectionItems"), HasSubstr(NoPowder))));
    EXPECT_THAT(errors, Contains(HasSubstr("/questSteps/0/questConditionData/enemyIDs: no scene or spawner brings the "
                                           "creature \"Crab\"")));
    // Crab and Boar stand in the same list, so this shows that each creature is judged by itself
    // and not the list as a whole.
    EXPECT_THAT(errors, Not(Contains(HasSubstr("creature \"Boar\""))));
    EXPECT_THAT(errors,
                Contains(HasSubstr("/questSteps/1/questConditionData/buildingName: no building item for \"Hut\"")));
}

}  // namespace
}  // namespace Veldra
