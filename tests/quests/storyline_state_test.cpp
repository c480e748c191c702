/*
 * Checks on the bare storyline how quest conditions and the world pointer read the progress. Both
 * tests set the chapter and the step indexes directly on the model, so no quest has to be played.
 * The first reads conditions from JSON and evaluates them against one fixed state; the second
 * changes the state step by step and watches the list of active pointers.
 */
#include "quests/pointers/pointers_model.h"
#include "quests/storyline/state_conditions.h"
#include "storyline_fixture.h"

namespace Veldra {
namespace {

using StorylineStateTest = BareStorylineTest;

TEST_F(StorylineStateTest, TheTestsTellPastQuestsFromRunningAndComingOnes) {
    BootWithBareStoryline();
    Storyline().SetActiveChapterID(2);
    // Chapter 1 is now past, chapter 2 runs and chapter 3 is to come. Quest 201 has step 0 behind
    // it and step 1 running, while 205 runs but is not the first.
    Storyline().SetQuestActiveStepIndex(201, 1);
    const struct {
        std::string_view type, fields;
        bool holds;
    } cases[] = {
        {"ActiveQuest", R"("questId": 205)", true},
        {"ActiveQuest", R"("questId": 101)", false},
        {"CompleteQuest", R"("questId": 101)", true},
        {"CompleteQuest", R"("questId": 201)", false},
        {"CompleteQuest", R"("questId": 301, "isComplete": false)", true},
        {"CompleteQuest", R"("questId": 999)", false},
        {"CompleteQuestStep", R"("questId": 201, "stepIndex": 0)", true},
        {"CompleteQuestStep", R"("questId": 201, "stepIndex": 1)", false},
        {"CompleteQuestStep", R"("questId": 102, "stepIndex": 2)", true},
        {"ActiveQuestStep", R"("questId": 201, "stepIndex": 1)", true},
        {"ActiveQuestStep", R"("questId": 301, "stepIndex": 0, "isActive": false)", true},
        {"FirstActiveQuest", R"("questId": 201)", true},
        {"FirstActiveQuest", R"("questId": 205)", false},
    };
    for (const auto& [type, fields, holds] : cases) {
        // Doubled braces are literal ones in fmt. The first case gives {"conditoins": [{"type":
        // "ActiveQuestCondition", "questId": 205}]}.
        const std::string json = fmt::format(R"({{"conditoins": [{{"type": "{}Condition", {}}}]}})", type, fields);
        EXPECT_EQ(ReadRecord<MainQuestCondition>(json).value().CheckCondition(Storyline()), holds) << json;
    }
}

TEST_F(StorylineStateTest, ThePointerFollowsTheFirstIncompleteQuestOnceTheStorylineRuns) {
    BootWithBareStoryline();
    // The story's places have pointers of their own.
    FindObject("Island Story").SetActive(false);
    GameObject& controller = FindObject("MainQuestsWorldTargets");
    controller.SetActive(false);
    controller.SetActive(true);
    const auto& pointers = GameModels().pointersModel->ActivePointerDatas();

    // Step 1 is the only one of a bare quest's three steps with a world target, so only there can
    // a pointer appear.
    Storyline().SetQuestActiveStepIndex(101, 1);
    EXPECT_EQ(pointers.size(), 0);
    Storyline().Initialized();
    EXPECT_EQ(pointers.size(), 1);
    // 99 is past the last step, so 101 counts as complete and 102 becomes the first incomplete
    // quest. It stands at step 0, which has no target.
    Storyline().SetQuestActiveStepIndex(101, 99);
    EXPECT_EQ(pointers.size(), 0);
    Storyline().SetQuestActiveStepIndex(101, 1);
    // No chapter has the id 77, so no quest is left to point at, although 101 is back at the step
    // with a target.
    Storyline().SetActiveChapterID(77);
    EXPECT_EQ(pointers.size(), 0);
}

}  // namespace
}  // namespace Veldra
