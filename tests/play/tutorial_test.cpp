#include "driver/tutorial_driver.h"
#include "framework/tutorial_model.h"
#include "player/vitals/vitals.h"
#include "quests/storyline/main_quests_model.h"
#include "support/items_fixture.h"

namespace Veldra {
namespace {

class TutorialTest : public ItemsFixture {
protected:
    void SetUp() override {
        tutorial = true;
        ItemsFixture::SetUp();
    }

    TutorialDriver newcomer{*this};
};

TEST_F(TutorialTest, ANewcomerWhoFollowsTheHintsGetsThroughDespiteADeathAndARestart) {
    newcomer.PlayThrough(3);
    GameModels().playerHealthModel->SetHealth(0);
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

TEST_F(TutorialTest, TheBowIsExplainedUntilTheFirstShotAndNeverAgain) {
    Wield("Club");
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
    Wield("Bow Wood");
    EXPECT_TRUE(ui.IsShown("Bow Tutorial"));
    ui.Tap("Look Pad");
    RunFor(1);
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
    RestartWorld();
    Wield("Bow Copper");
    EXPECT_FALSE(ui.IsShown("Bow Tutorial"));
}

}  // namespace
}  // namespace Veldra
