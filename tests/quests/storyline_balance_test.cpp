#include "framework/models/models_holder.h"
#include "items/crafting/craft_model.h"
#include "platform/core/names.h"
#include "platform/inventory/crafting.h"
#include "platform/scene/references.h"
#include "player/damage/target_ids.h"
#include "player/leveling/leveling.h"
#include "quests/conditions/condition_records.h"
#include "quests/storyline/main_quests_model.h"
#include "quests/storyline/storyline_data.h"
#include "support/engine_test.h"
#include "world/creatures/enemy_rewards.h"
#include "world/gathering/mineable_resources.h"
#include "world/gathering/pickups.h"

namespace Veldra {
namespace {

/// Plays the storyline on paper, as a player who does only what its steps ask: cuts, mines and picks what the steps
/// and the things they have built need, hunts what they name, and works every recipe on the way from the raw
/// materials. The levels that this brings must be the levels that the steps' recipes ask for, give or take a few kills.
class StorylineBalanceTest : public EngineTest {
protected:
    void SetUp() override { BootWorld(); }

    struct Source {
        int amount = 0;
        int experience = 0;
    };

    /// Where the story sends the player for each raw material.
    static Source SourceOf(const ItemDefinition& item) {
        static const std::map<std::string, std::string, std::less<>> places{
            {"Wood", "Palm"},          {"Stone", "Stone"},    {"Bamboo", "Bamboo"},     {"Copper Ore", "Copper Vein"},
            {"Iron Ore", "Iron Vein"}, {"Coal", "Coal Vein"}, {"Clay", "Clay Bank"},    {"Crystal", "Crystal Vein"},
            {"Fiber", "Flax"},         {"Herb", "Herb"},      {"Berries", "Berry Bush"}};
        const auto place = places.find(item.Name());
        if (place == places.end()) return {};
        const auto found = Template<>::Named(place->second);
        if (!found) return {};
        if (const auto* mined = found->GetComponentInChildren<MineableResources>(Inactive::Include)) {
            return {mined->StartAmount(), mined->Experience()};
        }
        if (const auto* picked = found->GetComponentInChildren<PickupSpawner>(Inactive::Include)) {
            return {picked->Amount(), picked->Experience()};
        }
        return {};
    }

    static int KillExperience(TargetID kind) {
        const auto creature = Template<>::Named(NameOf(kind));
        const auto* reward = creature ? creature->GetComponentInChildren<EnemyExperience>(Inactive::Include) : nullptr;
        return reward ? reward->Experience() : 0;
    }

    /// Works sources to the end until `count` more of the item are in the bag.
    void Gather(const ItemDefinition& item, int count) {
        const Source source = SourceOf(item);
        if (source.amount <= 0) return;
        const int worked = (count + source.amount - 1) / source.amount;
        Earn(worked * source.experience);
        stock[&item] += worked * source.amount;
    }

    /// Makes `count` of the item from what is in the bag, gathering what is missing, the way the recipes go.
    void Make(const ItemDefinition& item, int count) {
        int& have = stock[&item];
        const int taken = std::min(have, count);
        have -= taken;
        count -= taken;
        if (count == 0) return;
        const CraftingRecipe* recipe = CraftingRecipe::Find(item.Name());
        // Seeds come from crops that grow from seeds: the first of them come with the supplies.
        if (recipe && making.contains(&item)) return;
        if (!recipe || SourceOf(item).amount > 0) {
            Gather(item, count);
            stock[&item] -= std::min(stock[&item], count);
            return;
        }
        const int made = std::max(1, recipe->MainOutput().amount);
        const int crafts = (count + made - 1) / made;
        making.insert(&item);
        for (const ItemDefinitionAmount& ingredient : recipe->Ingredients()) {
            Make(*ingredient.definition, ingredient.amount * crafts);
        }
        making.erase(&item);
        // With everything it takes in the bag.
        Ask(*recipe);
        stock[&item] += crafts * made - count;
    }

    /// The recipe's level must have been reached by now.
    void Ask(const CraftingRecipe& recipe) {
        const int level = GameModels().craftModel->GetRecipeLevel(recipe.ID());
        highestAsked = std::max(highestAsked, level);
        if (level <= Level()) return;
        shortfalls.push_back(fmt::format("{} asks for level {} at {} experience", recipe.Name(), level, experience));
        worstShortfall = std::max(worstShortfall, ExperienceFor(level) - experience);
    }

    void Play(const MainQuestStepData& step) {
        const IQuestConditionData* data = step.questConditionData.get();
        const int count = step.completeProgress;
        if (const auto* kill = dynamic_cast<const KillEnemyConditionData*>(data)) {
            Earn(count * KillExperience(kill->enemyID));
        } else if (const auto* kills = dynamic_cast<const KillEnemiesConditionData*>(data)) {
            int least = std::numeric_limits<int>::max();
            for (const TargetID kind : kills->enemyIDs) least = std::min(least, KillExperience(kind));
            Earn(count * least);
        } else if (const auto* mine = dynamic_cast<const MineResourcesConditionData*>(data)) {
            // What was mined before the step began does not count towards it.
            Gather(*mine->resourcesItemDefinition, count);
        } else if (const auto* pick = dynamic_cast<const PickupSpawnerItemConditionData*>(data)) {
            Gather(*pick->itemDefinition, count);
        } else if (const auto* piece = dynamic_cast<const PieceConditionData*>(data)) {
            if (const CraftingRecipe* recipe = CraftingRecipe::Find(piece->buildingName)) {
                for (int built = 0; built < count; ++built) {
                    for (const ItemDefinitionAmount& part : recipe->Ingredients()) Make(*part.definition, part.amount);
                }
                Ask(*recipe);
            }
        } else if (const auto* item = dynamic_cast<const ItemConditionData*>(data)) {
            // Crafting, having and eating: all begin with making the thing.
            Make(*item->itemDefinition, dynamic_cast<const CraftItemConditionData*>(data) ? count : 1);
        }
    }

    void Earn(int points) { experience += points; }

    static int ExperienceFor(int level) {
        int total = 0;
        for (const auto& [at, info] : GameModels().levelingModel->LevelsData()) {
            if (at <= level) total += info.experience;
        }
        return total;
    }

    int Level() const {
        int level = 1, needed = 0;
        for (const auto& [at, info] : GameModels().levelingModel->LevelsData()) {
            needed += info.experience;
            if (at != level + 1 || needed > experience) break;
            level = at;
        }
        return level;
    }

    int experience = 0;
    int highestAsked = 0;
    int worstShortfall = 0;
    std::vector<std::string> shortfalls;
    std::map<const ItemDefinition*, int> stock;
    std::set<const ItemDefinition*> making;
};

TEST_F(StorylineBalanceTest, EachChapterBringsTheLevelsThatItsRecipesAskForWithAFewKillsToSpare) {
    // A few hunts of the island's easiest game are all the grinding that a chapter may ask for.
    const int fewKills = 3 * KillExperience(TargetID::Rabbit);
    ASSERT_GT(fewKills, 0);
    for (const ChapterData* chapter : GameModels().mainQuestsModel->ChapterDatas()) {
        const int before = experience, levelBefore = Level();
        highestAsked = worstShortfall = 0;
        shortfalls.clear();
        for (const MainQuestData* quest : chapter->quests) {
            for (const MainQuestStepData* step : quest->questStepDatas) Play(*step);
        }
        fmt::print(
            "chapter {}: its steps give {} experience (from {} to {}), level {} to {}; its recipes ask for "
            "level {}; short by {}\n",
            chapter->id, experience - before, before, experience, levelBefore, Level(), highestAsked, worstShortfall);
        EXPECT_LE(worstShortfall, fewKills)
            << "chapter " << chapter->id << ": " << fmt::format("{}", fmt::join(shortfalls, "; "));
    }
}

}  // namespace
}  // namespace Veldra
