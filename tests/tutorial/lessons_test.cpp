/*
 * Runs single tutorial lessons from a prepared point and disturbs them: materials lost, berries
 * dropped, a button hidden, a window opened with no machine, a recipe renamed. StartLesson writes
 * the completed step and restarts the world, so the lesson begins as it would from a save. The
 * tests then act through the UI and compare the hint's text, the hand and the completed step. The
 * last test boots its own altered copy of the shipped content instead.
 */
#include <fstream>
#include <sstream>

#include "driver/tutorial_driver.h"
#include "framework/startup/load_main_scene.h"
#include "framework/tutorial_model.h"
#include "framework/views/views_system.h"
#include "items/crafting/craft_view.h"
#include "items/machines/craft_machine_models.h"
#include "platform/core/build_info.h"
#include "platform/localization/localization.h"
#include "quests/pointers/pointers_model.h"
#include "support/items_fixture.h"
#include "tutorial/tutorial_messages_model.h"

namespace Veldra {
namespace {

/// Single lessons, each begun from a save that has the ones before it done.
class LessonsTest : public ItemsFixture {
protected:
    void SetUp() override {
        // Set before the base class boots the world; afterwards the world would already be up
        // without the tutorial.
        tutorial = true;
        ItemsFixture::SetUp();
    }

    void StartLesson(int number) {
        // StartLesson(8) stores 7 as the completed step, and the restart then begins with lesson
        // 8.
        GameModels().TutorialModel->SetCompletedStep(number - 1);
        RestartWorld();
        RunFor(1);
    }

    static int LessonsDone() { return GameModels().TutorialModel->CompletedStep(); }

    TutorialDriver newcomer{*this};
};

TEST_F(LessonsTest, AFireCanBeBuiltAfterItsMaterialsWereLostOnTheWay) {
    StartLesson(8);
    // Removes as many stones as the bag holds, so the lesson starts with none.
    Bag().RemoveItem(Def("Stone"), InBag("Stone"));
    newcomer.PlayThrough(8);
    EXPECT_EQ(LessonsDone(), 8);
}

TEST_F(LessonsTest, BerriesDroppedWithTheBagOpenSendThePlayerBackToTheBushOverTheOpenBag) {
    StartLesson(3);
    Give("Berries");
    ui.Tap("Inventory Button");
    RunFor(0.5);
    // Makes sure that the hint has reached the eating stage, so the later change of text comes
    // from the drop.
    EXPECT_EQ(ui.TextOf("Tutorial Hint/Note"), Localize(Tables::Other, "Key_Tutorial_Consume_Berries"));
    Choose(SlotOf("Bag", "Berries"), "Drop");
    RunFor(0.5);
    EXPECT_TRUE(ui.IsShown("Hub"));
    EXPECT_EQ(ui.TextOf("Tutorial Hint/Note"), Localize(Tables::Other, "Key_Tutorial_Pick_Berries"));
    // The bush is in the world and not in the UI, so the hand gives way to a world pointer.
    EXPECT_FALSE(ui.IsShown("Tutorial Hint/Tap Hand"));
    EXPECT_FALSE(GameModels().pointersModel->ActivePointerDatas().empty());
}

TEST_F(LessonsTest, AHudButtonThatIsAwayForAMomentIsStillPointedAtWhereItComesBack) {
    StartLesson(3);
    Give("Berries");
    RunFor(0.5);
    ASSERT_TRUE(ui.IsShown("Tutorial Hint/Tap Hand"));
    const auto buttons = GameViews().ActiveViews(Views::ViewConfigID::InventoryButton);
    // front() on an empty list is undefined, so the count has to stop the test here.
    ASSERT_EQ(buttons.size(), 1u);
    GameViews().Hide(buttons.front().Get());
    // Any change in the bag asks for the hint again.
    Give("Wood");
    RunFor(0.5);
    // The button must still be away at this point, or the hand below would prove nothing about a
    // hidden button.
    ASSERT_FALSE(ui.IsShown("Inventory Button"));
    EXPECT_EQ(ui.TextOf("Tutorial Hint/Note"), Localize(Tables::Other, "Key_Tutorial_Consume_Berries"));
    EXPECT_TRUE(ui.IsShown("Tutorial Hint/Tap Hand"));
}

TEST_F(LessonsTest, AHintLandsOneFrameAfterTheChangeThatAsksForIt) {
    StartLesson(4);
    // Lets the hints of the lesson's start pass before counting, so that `pointed` counts what the
    // tap causes.
    RunFor(1);
    int pointed = 0;
    GameModels().tutorialMessagesModel->OnShowMessageWithPointer.Add(
        &Bag(), [&](const std::string&, Vec2, Vec2, Views::LayerID, bool, RectTransform*) { ++pointed; });
    ui.Tap("Craft Button");
    // The tap returns with the hint still to come; the next frame brings it, and exactly once.
    EXPECT_EQ(pointed, 0);
    Step();
    EXPECT_EQ(pointed, 1);
    RunFor(1);
    EXPECT_EQ(ui.TextOf("Tutorial Hint/Note"), Localize(Tables::Other, "Key_Tutorial_Craft_Axe"));
}

TEST_F(LessonsTest, AMachineWindowWithNoMachineBehindItLeavesTheBakingLessonGoing) {
    StartLesson(10);
    ASSERT_EQ(GameModels().craftMachineViewModel->CraftMachine(), nullptr);
    GameViews().Show(Views::ViewConfigID::CraftMachine);
    RunFor(0.5);
    // 9 is the step that StartLesson(10) stored, so the lesson has neither completed nor slipped
    // back.
    EXPECT_EQ(LessonsDone(), 9);
    EXPECT_TRUE(GameViews().IsShow(Views::ViewConfigID::CraftMachine));
}

/// The shipped game, with recipes that the lessons look for under other names.
class RenamedRecipesTest : public EngineTest {
protected:
    /// Copies the content, with each text of a file replaced.
    void Rename(std::string_view file, std::string_view was, std::string_view now) {
        const std::filesystem::path path = folder.Path() / file;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string json = text.str();
        // Without a match, find gives npos, and replace would throw out_of_range.
        ASSERT_NE(json.find(was), std::string::npos) << was;
        // Just the first match is replaced, so `was` must be long enough to single out its place.
        json.replace(json.find(was), was.size(), now);
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the content is loaded.
        std::ofstream(path) << json;
    }

    TemporaryFolder folder;
    /// Outlives the engine, which the fixture ends.
    std::unique_ptr<Content> content;
};

TEST_F(RenamedRecipesTest, TheCheckNamesTheAxeAndItsLessonSaysWhatItMissesInsteadOfFailing) {
    std::filesystem::copy(BuildInfo::ContentDirectory(), folder.Path(), std::filesystem::copy_options::recursive);
    // The recipe gets a new name but still yields "Axe Stone": the item remains, and the lookup by
    // recipe name is what breaks.
    Rename("items/hand_recipes.json", R"({"name": "Axe Stone", "id": 1,)",
           R"({"name": "Axe Flint", "output": ["Axe Stone"], "id": 1,)");
    // The reference to the recipe follows the new name, which leaves the lesson's lookup as the
    // single error expected below.
    Rename("items/hand_recipes.json", R"({"recipe": "Axe Stone"})", R"({"recipe": "Axe Flint"})");
    // Loaded directly, because the fixture's own boot methods throw on content that has errors,
    // and this content is meant to have one.
    content = Content::Load(folder.Path());
    EXPECT_THAT(content->Errors(), testing::ElementsAre(testing::HasSubstr(R"(a recipe named "Axe Stone")")));

    tutorial = true;
    Boot(*content, LoadMainScene::MainSceneIndex);
    WaitForWorld();
    GameModels().TutorialModel->SetCompletedStep(3);
    RestartWorld();
    ui.Tap("Craft Button");
    // Another recipe chosen: the hand would go to the axe's.
    const auto* craft =
        dynamic_cast<Views::CraftView*>(GameViews().ActiveViews(Views::ViewConfigID::Craft).front().Get());
    ui.Tap(*craft->recipeButtons.at(1));
    RunFor(0.5);
    // Taking the error keeps TearDown from failing the test, and ElementsAre demands that it was
    // logged exactly once.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Can't find axe recipe"));
    EXPECT_EQ(GameModels().TutorialModel->CompletedStep(), 3);
}

}  // namespace
}  // namespace Veldra
