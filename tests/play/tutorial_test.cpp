#include "driver/creature_driver.h"
#include "driver/tutorial_driver.h"
#include "framework/tutorial_model.h"
#include "framework/views/views_system.h"
#include "platform/character/character_locomotion.h"
#include "platform/ui/rect_transform.h"
#include "player/vitals/vitals.h"
#include "quests/pointers/pointers_model.h"
#include "quests/storyline/main_quests_model.h"
#include "support/items_fixture.h"
#include "world/creatures/enemies_spawner.h"

namespace Veldra {
namespace {

class TutorialTest : public ItemsFixture {
protected:
    void SetUp() override {
        tutorial = true;
        ItemsFixture::SetUp();
    }

    /// Walks out to the nearest wolves, and stands there without fighting back until they have killed the player.
    void FallToTheWolves() {
        const Ref<EnemiesSpawner> den = NearestHaunt({TargetID::Wolf});
        ASSERT_TRUE(den);
        if (ui.IsShown("Hub")) ui.Tap("Hub/Close");
        const auto isDead = [] { return GameModels().playerHealthModel->Health() <= 0; };
        player.WalkTo(den->Position(), 6, [&] { return isDead() || !Attackers(SightOfAWolf).empty(); });
        ASSERT_TRUE(RunUntil(isDead, 120));
    }

    static constexpr float SightOfAWolf = 14;
    TutorialDriver newcomer{*this};
};

TEST_F(TutorialTest, ANewcomerWhoFollowsTheHintsGetsThroughDespiteADeathAndARestart) {
    newcomer.PlayThrough(3);
    ASSERT_NO_FATAL_FAILURE(FallToTheWolves());
    RunFor(3);
    EXPECT_FALSE(ui.IsShown("Tutorial Hint"));
    ui.Tap("Death Window/Restart");
    newcomer.PlayThrough(7);
    RestartWorld(Hour);
    newcomer.PlayThrough(9);
    Bag().RemoveItem(Def("Meat"), InBag("Meat"));
    newcomer.PlayThrough(10);

    EXPECT_TRUE(GameModels().TutorialModel->IsTutorialComplete());
    EXPECT_EQ(InBag("Meat Baked"), 1);
    EXPECT_FALSE(ui.IsShown("Tutorial Hint"));
}

TEST_F(TutorialTest, ASaveThatCountsEveryLessonWithoutTheFlagLetsTheStorylineBegin) {
    GameModels().TutorialModel->SetCompletedStep(10);
    RestartWorld();
    EXPECT_TRUE(RunUntil([] { return GameModels().mainQuestsModel->IsInitialized(); }, 3));
    EXPECT_TRUE(GameModels().TutorialModel->IsTutorialComplete());
    EXPECT_FALSE(ui.IsShown("Tutorial Hint"));
}

TEST_F(TutorialTest, TheWordsOfAHintNeverCoverItsHand) {
    const auto areaOf = [](std::string_view path) {
        return RectTransform::Of(UiDriver::Target(path).object).ScreenRect();
    };
    int pointed = 0;
    newcomer.onHint = [&] {
        if (!ui.IsShown("Tutorial Hint/Note")) return;
        const Rect words = areaOf("Tutorial Hint/Note");
        for (const std::string hand : {"Tutorial Hint/Tap Hand", "Tutorial Hint/Drag Hand"}) {
            if (!ui.IsShown(hand)) continue;
            ++pointed;
            EXPECT_FALSE(words.Overlaps(areaOf(hand))) << UiDriver::TextOf("Tutorial Hint/Note");
            EXPECT_FALSE(words.Overlaps(areaOf(hand + "/Finger"))) << UiDriver::TextOf("Tutorial Hint/Note");
        }
        EXPECT_GE(words.min.y, 0) << UiDriver::TextOf("Tutorial Hint/Note");
    };
    newcomer.PlayThrough(10);
    EXPECT_GT(pointed, 10);
}

TEST_F(TutorialTest, TheHuntTakesANewcomerAboutAMinuteAtAWalk) {
    newcomer.PlayThrough(8);
    const double start = Time::Now();
    // The animal that is marked when the step begins, as a player sees it from where the fire was built.
    ASSERT_TRUE(RunUntil([] { return !GameModels().pointersModel->ActivePointerDatas().empty(); }, 3));
    const Vec3 marked = GameModels().pointersModel->ActivePointerDatas().front().pointerPosition->Position();
    const double walk = Distance(marked, GameModels().playerGO->Position()) / PlayerDriver::Character().WalkSpeed();
    newcomer.PlayThrough(9);
    // A walk to where the animal was, then a little time to strike it and to take the meat.
    EXPECT_LT(Time::Now() - start, walk + 20) << "the walk alone takes " << walk << " s";
    EXPECT_LT(Time::Now() - start, 60);
}

TEST_F(TutorialTest, TheBowIsExplainedUntilTheFirstShotAndNeverAgain) {
    const auto windows = [] { return GameViews().ActiveViews(Views::ViewConfigID::BowTutorial).size(); };
    Wield("Club");
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
    Wield("Bow Wood");
    EXPECT_TRUE(ui.IsShown("Bow Tutorial"));
    // The window speaks of a tap on the screen: the attack button is no such tap.
    ui.Hold("Attack", 1);
    RunFor(1);
    EXPECT_EQ(windows(), 1);
    Wield("Bow Copper");
    EXPECT_EQ(windows(), 2);
    ui.Tap("Look Pad");
    RunFor(1);
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
    RestartWorld();
    Wield("Bow Copper");
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
}

}  // namespace
}  // namespace Veldra
