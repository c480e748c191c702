/*
 * These tests give the player experience and talent points and check the levels, the screen and
 * the character that result. Experience goes into the leveling model, levels bring free points,
 * and spent points change health, jumping, speed and safe falls. Cases that rely on exact costs
 * call `SetupLevels` first, since it replaces the shipped table with one computed by a rule.
 */
#include "platform/character/character_locomotion.h"
#include "platform/character/movement_abilities.h"
#include "player/leveling/leveling.h"
#include "player/talents/talents.h"
#include "player/vitals/movement_settings.h"
#include "player/vitals/vitals.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

using testing::IsEmpty;

class ProgressTest : public EngineTest {
protected:
    void SetUp() override { BootWorld(); }

    static Models::LevelingModel& Leveling() { return *GameModels().levelingModel; }
    static Models::PlayerAttributesModel& Talents() { return *GameModels().playerAttributesModel; }
};

TEST_F(ProgressTest, OneGrantRaisesSeveralLevelsAndCarriesTheRest) {
    // The figures below are worked out on the table that the rule makes.
    Leveling().SetupLevels();
    Object listener;
    std::string events;
    // Granted before the handlers are added, so its events stay out of `events`.
    Leveling().AddExperience(400);
    Leveling().OnExperienceChanged.Add(&listener, [&] { events += 'e'; });
    Leveling().OnLevelChanged.Add(&listener, [&] { events += 'l'; });
    Leveling().OnLevelUP.Add(&listener, [&] { events += 'U'; });
    // A negative grant takes nothing away. 400 + 1200 = 1600, less 500 for level 2 and 1000 for
    // level 3, leaves 100 of the 1500 that level 4 costs.
    Leveling().AddExperience(-50);
    Leveling().AddExperience(1200);
    EXPECT_EQ(events, "eleUeleUe");
    EXPECT_EQ(ui.TextOf("Experience Bar/Level"), "Lvl 3");
    EXPECT_EQ(ui.TextOf("Experience Bar/Progress"), "100 / 1500 Exp");
    EXPECT_EQ(ui.TextOf("Experience Bar/Gain"), "+1200 EXP");

    // Added to the 100 already held, this would pass the largest 32-bit integer. The player must
    // still stop at level 40 with no experience left over.
    Leveling().AddExperience(INT32_MAX);
    EXPECT_EQ(Leveling().PlayerLevel(), 40);
    EXPECT_EQ(Leveling().PlayerExperience(), 0);
    RunFor(1.1);
    EXPECT_THAT(ui.Audit(), IsEmpty());
}

TEST_F(ProgressTest, TheRuleMakesItsTableAndTheShippedOneClimbsSteadilyToTheLastLevel) {
    // Taken as a copy, because `SetupLevels` changes the model's table and both are needed for the
    // checks.
    const Models::LevelInfoDictionary shipped = Leveling().LevelsData();
    Leveling().SetupLevels();
    const Models::LevelInfoDictionary& rule = Leveling().LevelsData();
    // Entries are keyed by the level they lead to, 2 to 40, so there are 39 and none for level 1.
    EXPECT_EQ(rule.size(), 39);
    EXPECT_EQ(rule.at(2).experience, 500);
    EXPECT_EQ(rule.at(11).experience, 8000);
    EXPECT_EQ(rule.at(40).experience, 100500);

    // The early levels are tuned to what the storyline's first chapters bring; none asks less than the one before.
    ASSERT_EQ(shipped.size(), 39);
    for (int level = 3; level <= 40; ++level) {
        EXPECT_GE(shipped.at(level).experience, shipped.at(level - 1).experience) << level;
        EXPECT_EQ(shipped.at(level).attributePoints, 1) << level;
    }
}

TEST_F(ProgressTest, TalentsAreLearnedByTouchUpToThePlayersLevelAndKept) {
    EXPECT_FALSE(ui.IsShown("Talents Button/Badge"));
    // Level 3, on the table that the rule makes.
    Leveling().SetupLevels();
    Leveling().AddExperience(1500);
    EXPECT_TRUE(ui.IsShown("Talents Button/Badge"));
    ui.Tap("Talents Button");
    ui.Tap("Talents Window/Learn");
    // Two levels gained bring two points. The first tap spends one; the second must spend nothing,
    // as the next rank asks for level 4.
    ui.Tap("Talents Window/Learn");
    EXPECT_EQ(ui.TextOf("Talents Window/Locked"), "Unlocks at level 4");
    EXPECT_EQ(ui.TextOf("Free Points"), "Talent points: 1");
    EXPECT_THAT(ui.Audit(), IsEmpty());

    GameModels().playerHealthModel->ResetHealth();
    RestartWorld();
    // Health was filled before the restart, so 110 being full shows that the learned bonus came
    // back with it.
    EXPECT_EQ(GameModels().playerHealthModel->Health(), 110);
    EXPECT_TRUE(GameModels().playerHealthModel->IsFull());
    EXPECT_TRUE(ui.IsShown("Talents Button/Badge"));
}

TEST_F(ProgressTest, MovementTalentsReachTheCharacterAndRemovedTalentsGiveTheirPointsBack) {
    Leveling().SetPlayerLevel(8);
    const float plainSafeFall = GameModels().playerFallDamageModel->MinDamageHeight();
    // 14 stands for a talent that the content no longer has.
    Talents().ApplyData(R"({"attributeSpendedPoints": {"14": 3, "12": 1, "13": 1}})");
    // Level 8 brings 7 points, and talents 12 and 13 use one each. The 3 spent on 14 are not
    // counted, or only 2 would be left.
    EXPECT_EQ(Talents().GetAvailableFreePoints(), 5);
    EXPECT_TRUE(player.Character().GetAbility<SpeedChange>(7)->IsActive());
    EXPECT_EQ(player.Character().GetAbility<Jump>()->Force(), GameModels().playerJumpModel->IncreasedJumpForce());
    EXPECT_GT(GameModels().playerFallDamageModel->MinDamageHeight(), plainSafeFall);

    Talents().ResetAllPoints();
    EXPECT_EQ(Talents().GetAvailableFreePoints(), 7);
    EXPECT_FALSE(player.Character().GetAbility<SpeedChange>(7)->IsActive());
}

}  // namespace
}  // namespace Veldra
