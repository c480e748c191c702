/*
 * Plays the storyline's five chapters end to end through the interface, then checks narrower
 * matters by setting quest state directly: text layout in Russian, the crab hunt's pointer, and
 * unusual progress values. The fixture does the walking, fighting and crafting, while the tests
 * here choose the starting state and read the banner, the windows and the models. Tests that skip
 * the played tutorial call FinishTutorial before they touch the storyline.
 */
#include "play/storyline_fixture.h"

namespace Veldra {
namespace {

using testing::IsEmpty;

TEST_F(StorylineTest, TheBannerLeadsFromTheBeachToTheFarewells) {
    BeginAfterTheTutorial();
    GameModels().levelingModel->AddExperience(40'000);
    Wield("Sword Iron");
    for (const char* armour : {"Helmet Iron", "Chest Iron", "Legs Iron", "Boots Iron"}) {
        Give(armour);
        ChooseInBag(armour, "Equip");
    }
    // PlayChapter takes the chapter's reward, and the restart comes before the next pass checks
    // the chapter number, so the move from 1 to 2, for instance, has to survive a reload. The pet
    // is absent after chapter 1 and summoned after chapters 2 to 5.
    for (int chapter = 1; chapter <= 5; ++chapter) {
        ASSERT_EQ(Storyline().ActiveChapterID(), chapter);
        ASSERT_NO_FATAL_FAILURE(PlayChapter());
        RestartWorld();
        RunFor(0.5);
        EXPECT_EQ(GameModels().petStateModel->IsSummoned(), chapter >= 2);
    }
    // With no sixth chapter to move on to, the number stays at 5 and the banner goes away.
    EXPECT_EQ(Storyline().ActiveChapterID(), 5);
    EXPECT_FALSE(ui.IsShown("Story Banner"));
    EXPECT_FALSE(FindObject("Flotsam/Second").ActiveSelf());
    EXPECT_FALSE(FindObject("Badger Cage/Captive").ActiveSelf());
}

TEST_F(StorylineTest, EveryTextFitsInRussian) {
    FinishTutorial();
    Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale("ru"));
    for (const ChapterData* chapter : Storyline().ChapterDatas()) {
        Storyline().SetActiveChapterID(chapter->id);
        for (const MainQuestData* quest : chapter->quests) {
            ui.Tap("Quests Button");
            for (int step = 0; step < std::ssize(quest->questStepDatas); ++step) {
                Storyline().SetQuestActiveStepIndex(quest->id, step);
                RunFor(0.35);
                EXPECT_THAT(ui.Audit(), IsEmpty()) << StepLine(*quest);
            }
            // Completing the quest and marking its reward taken clears it out of the way, so the
            // window opens on the next one.
            Storyline().SetQuestIsComplete(quest->id, true);
            Storyline().SetQuestIsRewardTaken(quest->id, true);
            ui.Tap("Hub/Close");
        }
    }
    ui.Tap("Quests Button");
    for (const char* tab : {"Quests Window/Daily", "Quests Window/Achievements", "Quests Window/Collections"}) {
        ui.Tap(tab);
        RunFor(0.35);
        EXPECT_THAT(ui.Audit(), IsEmpty()) << tab;
    }
}

// Crabs carry no mark of the animals that the tutorial hunts, so the crab hunt has a pointer of its own.
TEST_F(StorylineTest, TheCrabHuntPointsAtTheCrabsBeachWhileItIsTheQuestAtHand) {
    FinishTutorial();
    const auto& pointers = GameModels().pointersModel->ActivePointerDatas();
    // The list is held by reference, so each call looks at the pointers as they are now; null
    // means that none hangs under the beach.
    const auto crabBeach = [&]() -> GameObject* {
        for (const auto& pointer : pointers) {
            if (pointer.pointerPosition->Parent()->Name() == "Crab Beach") return pointer.pointerPosition;
        }
        return nullptr;
    };
    EXPECT_FALSE(crabBeach());
    // Quest 106, the crab hunt, becomes the first one still incomplete.
    for (const int quest : {101, 102, 103, 104, 105}) Storyline().SetQuestIsComplete(quest, true);
    ASSERT_TRUE(crabBeach());
    const auto crabsNear = [](Vec3 place) {
        return std::ranges::count_if(Engine::Get<Scenes>().FindComponents<EnemiesSpawner>(), [&](const auto* haunt) {
            return haunt->EnemyTargetID() == TargetID::Crab && Distance(Flat(haunt->Position()), Flat(place)) < 12;
        });
    };
    EXPECT_GE(crabsNear(crabBeach()->Position()), 2);
    Storyline().SetQuestActiveStepIndex(106, 1);
    EXPECT_FALSE(crabBeach());
}

TEST_F(StorylineTest, TheTabCopesWithLockedRecipesAndOddSaves) {
    FinishTutorial();
    Storyline().SetQuestActiveStepProgress(101, 2);
    EXPECT_EQ(ui.TextOf("Story Banner"), "Break the barrels (2/3)");
    // Progress goes from 2 to 5 where 3 are needed: the step ends, and the surplus 2 don't count
    // towards the flax, which starts at 0.
    Storyline().AddQuestActiveStepProgress(101, 3);
    EXPECT_EQ(ui.TextOf("Story Banner"), "Pick flax for fibre (0/6)");

    // The workbench needs level 2, so its step leads to the recipe that says so.
    OpenFromBanner();
    auto& tab = Find<Views::MainQuestsView>();
    ui.Tap(*tab.chapterButtons[1]);
    EXPECT_EQ(ui.TextOf("Chapter Name"), "Driftwood");
    ui.Tap(*tab.questTabButtons[3]);
    ui.Tap("Details/Go");
    EXPECT_TRUE(IsOpen(Views::ViewConfigID::Craft));
    EXPECT_TRUE(ui.IsShown("Locked"));
    ui.Tap("Hub/Close");

    // An index far past the last step must still leave the banner with a step to show.
    Storyline().SetQuestActiveStepIndex(101, 99);
    EXPECT_THAT(ui.TextOf("Story Banner"), testing::StartsWith("Make rope"));
    Storyline().SetActiveChapterID(77);
    RestartWorld();
    RunFor(0.5);
    EXPECT_FALSE(ui.IsShown("Story Banner"));
    ui.Tap("Quests Button");
    EXPECT_FALSE(ui.IsShown("Details"));
}

}  // namespace
}  // namespace Veldra
