/*
 * Plays the intro from the shipped content and checks its pace, its tap handling and that a
 * restart goes past it. The fixture boots the game in its constructor, so each test begins with
 * the cutscene about to run. Progress is read from the step objects on screen, and the end from a
 * number kept in the preferences.
 */
#include "framework/startup/intro_cutscene.h"
#include "framework/startup/load_main_scene.h"
#include "platform/localization/localization.h"
#include "platform/storage/preferences.h"
#include "support/engine_test.h"

namespace Veldra {
namespace {

class IntroTest : public EngineTest {
protected:
    IntroTest() { Boot(ShippedContent()); }

    static bool WasSeen() { return Engine::Get<Preferences>().GetInt(StartCutsceneController::FinishedKey) == 1; }
    bool Reaches(std::string_view step, double limitSeconds) {
        return RunUntil([&] { return ui.IsShown(step); }, limitSeconds);
    }
};

TEST_F(IntroTest, PlaysToItsEndWellInsideTheWatchdogAndOnlyOnce) {
    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    for (const char* step : {"Voyage", "Storm", "Wreck", "Shore"}) {
        ASSERT_TRUE(Reaches(step, 10)) << step;
        RunFor(2);
        EXPECT_THAT(ui.Audit(), testing::IsEmpty());
        EXPECT_FALSE(WasSeen());
    }
    // The mark is still missing two seconds into the last step, so it is set only as the cutscene
    // ends.
    ASSERT_TRUE(RunUntil(WasSeen));
    EXPECT_LT(Time::Unscaled(), LoadMainScene::LoadWatchdogSeconds - 10);

    Restart();
    Step(2);
    EXPECT_TRUE(ui.IsShown("Ship"));
    EXPECT_TRUE(Find<StartCutsceneController>().IsInitialized());
}

TEST_F(IntroTest, ATapSkipsOneStepAndAnEarlyTapIsForgotten) {
    ASSERT_TRUE(Reaches("Voyage", 10));
    ui.Tap("Intro");
    EXPECT_FALSE(ui.IsShown("Skip Hint"));
    // The early tap is not kept for later: three more seconds pass without the next step.
    EXPECT_FALSE(Reaches("Storm", 3));

    EXPECT_TRUE(ui.IsShown("Skip Hint"));
    ui.Tap("Intro");
    EXPECT_TRUE(Reaches("Storm", 1));
    EXPECT_FALSE(Reaches("Wreck", 3));
    EXPECT_FALSE(ui.IsShown("Voyage"));
}

}  // namespace
}  // namespace Veldra
