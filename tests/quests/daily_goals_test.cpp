/*
 * Plays daily quests, achievements and collections through the running game: progress enters
 * through the models, and results are read back from the widgets, the coins and the models. A
 * daily quest is finished and then either taken by hand or paid by the nightly reset. Steps within
 * a test depend on their order, since coins, saved quests and the clock carry over through
 * restarts.
 */
#include "framework/ads_model.h"
#include "monetization/services_test.h"
#include "player/leveling/leveling.h"
#include "quests/daily/quests_model.h"
#include "quests_fixture.h"
#include "world/gathering/gathering_models.h"

namespace Veldra {
namespace {

Models::QuestsModel& Daily() { return *GameModels().questsModel; }
// The index is a position in the active list, which shrinks when a reward is taken, so the same
// index can later mean another quest.
const QuestData& DailyQuest(size_t index) {
    return *Daily().GetQuestData(Daily().ActiveQuestSaveDatas().at(index).questID);
}
// Goes two past the goal, so progress that overshoots must still finish the quest.
void Finish(const QuestData& quest) { Daily().AddActiveQuestProgress(quest.id, quest.completeProgress + 2); }

using DailyGoalsTest = QuestsFixture;

TEST_F(DailyGoalsTest, TheDaysQuestsPayOnceAndAreReplacedAtThreeAtNight) {
    // A reward that stays below the next level shows whole in the experience (on the table the rule makes).
    GameModels().levelingModel->SetupLevels();
    EXPECT_TRUE(Daily().ActiveQuestSaveDatas().empty());
    EXPECT_FALSE(ui.IsShown("Quests Button"));
    FinishTutorial();
    EXPECT_EQ(ui.TextOf("Daily Banner"), "Daily quests (0/4)");
    EXPECT_EQ(Daily().ResetQuestsDateTime(), DateTime(2026, 6, 16, 3));

    const QuestData &taken = DailyQuest(0), &forgotten = DailyQuest(1);
    int coins = Coins();
    Finish(taken);
    EXPECT_EQ(ui.TextOf("Daily Banner"), "Quest done! Take the reward");
    ui.Tap("Daily Banner");
    ui.Tap("Row 1/Take");
    EXPECT_EQ(Coins(), coins += taken.coinsReward);
    EXPECT_EQ(GameModels().levelingModel->PlayerExperience(), taken.experienceReward);
    EXPECT_FALSE(ui.IsShown("Row 1/Take"));
    EXPECT_EQ(ui.TextOf("Daily Banner"), "Daily quests (1/4)");

    Finish(forgotten);
    // Stops 0.1 hours short of the 03:00 reset, so the three quests not yet taken must still be
    // there; the shift below covers the rest.
    RestartWorld(16.9 * Hour);
    RunFor(0.1);
    EXPECT_EQ(Daily().ActiveQuestSaveDatas().size(), 3u);
    // The level has to rise before the reset, because the new quests are expected from the last
    // level pool.
    GameModels().levelingModel->AddExperience(1'000'000);
    ShiftWallClock(0.1 * Hour);
    Step(2);
    // This quest was finished but never taken, so the reset itself must pay it.
    EXPECT_EQ(Coins(), coins + forgotten.coinsReward);
    EXPECT_FALSE(Daily().QuestsWatchedByPlayer());
    ASSERT_EQ(Daily().ActiveQuestSaveDatas().size(), 4u);
    for (size_t index = 0; index < 4; ++index) {
        EXPECT_THAT(Daily().LevelPoolsList().back().quests, testing::Contains(&DailyQuest(index)));
    }

    // A reset after midnight still waits for the following night.
    RestartWorld(46 * Hour);
    RunFor(0.5);
    // 46 hours after 03:00 on the 16th is 01:00 on the 18th, yet the next reset is on the 19th,
    // not two hours later.
    EXPECT_EQ(Daily().ResetQuestsDateTime(), DateTime(2026, 6, 19, 3));
    for (size_t index = 0; index < 4; ++index) Finish(DailyQuest(index));
    ui.Tap("Daily Banner");
    // A taken quest leaves the list and the next one moves up, so row 1 is tapped each time.
    for (int row = 0; row < 4; ++row) ui.Tap("Row 1/Take");
    EXPECT_THAT(ui.TextOf("Waiting/Timer"), testing::StartsWith("01:59:"));
    EXPECT_FALSE(ui.IsShown("Daily Banner"));
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());

    Daily().ApplyData(R"({"activeQuestSaveDatas": [{"questID": "Gone"}, {"questID": "Daily Wood"}]})");
    EXPECT_EQ(Daily().ActiveQuestSaveDatas().size(), 1u);
}

TEST_F(DailyGoalsTest, AnAchievementAndACollectionAreAnnouncedAndPayOnce) {
    Give("Rune Fire");
    FinishTutorial();
    GameModels().miningResourcesModel->ResourcesMined(Def("Wood"), 499);
    EXPECT_FALSE(ui.IsShown("Achievement Popup"));
    // 499 is not enough, but 499 + 3 = 502 is.
    GameModels().miningResourcesModel->ResourcesMined(Def("Wood"), 3);
    EXPECT_EQ(ui.TextOf("Achievement Popup"), "Achievement unlocked!");
    RunFor(4);
    for (const char* rune : {"Rune Heal", "Rune Heal", "Rune Frost", "Rune Storm"}) Give(rune);
    EXPECT_FALSE(ui.IsShown("Achievement Popup")) << "the fire rune came before the tutorial's end";
    Give("Rune Fire");
    EXPECT_EQ(ui.TextOf("Achievement Popup"), "Collection complete!");

    RestartWorld();
    RunFor(0.5);
    int coins = Coins();
    ui.Tap("Quests Button");
    const auto takeOnTab = [&](const std::string& tab, int reward) {
        EXPECT_TRUE(ui.IsShown("Quests Window/" + tab + "/Badge"));
        ui.Tap(("Quests Window/" + tab).c_str());
        ui.Tap("Page/Take");
        EXPECT_EQ(Coins(), coins += reward);
        EXPECT_FALSE(ui.IsShown("Page/Take"));
        EXPECT_FALSE(ui.IsShown("Quests Window/" + tab + "/Badge"));
    };
    takeOnTab("Achievements", 40);
    takeOnTab("Collections", 100);
}

using DailyVideoTest = ServicesTest;

TEST_F(DailyVideoTest, OneVideoADayFinishesAQuest) {
    LaunchIntoWorld();
    CompleteTutorial();
    ASSERT_TRUE(RunUntil([] { return GameModels().adsModel->IsRewardedLoaded(); }));
    RunFor(0.5);
    ui.Tap("Daily Banner");
    TapAndSettle("Row 2/Video");
    WatchAd();
    EXPECT_TRUE(ui.IsShown("Row 2/Take"));
    // Waits for another loaded video, so that a missing button can't be put down to having no ad
    // to show.
    ASSERT_TRUE(RunUntil([] { return GameModels().adsModel->IsRewardedLoaded(); }));
    EXPECT_FALSE(ui.IsShown("Row 1/Video"));
}

}  // namespace
}  // namespace Veldra
