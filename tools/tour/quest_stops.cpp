/*
 * Pictures the quest banners, the pages of the quests window and the freeing of the caged badger.
 * Progress is not played but fed to the quest models, in the order in which the storyline would
 * receive it. Both stops first mark the tutorial as complete and give the storyline half a second
 * to start.
 */
#include "driver/creature_driver.h"
#include "framework/models/models_holder.h"
#include "framework/tutorial_model.h"
#include "items/inventory/player_inventory.h"
#include "quests/achievements/achievements_model.h"
#include "quests/daily/quests_model.h"
#include "quests/storyline/main_quests_model.h"
#include "tour/tour.h"

namespace Veldra {
namespace {

void StartStoryline(Tour& tour) {
    tour.BootWorld();
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    tour.RunFor(0.5);
}

}  // namespace

VELDRA_TOUR_STOP(Quests) {
    StartStoryline(tour);
    Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
    Models::QuestsModel& daily = *GameModels().questsModel;
    storyline.AddQuestActiveStepProgress(101, 1);
    // The two daily quests get very different amounts, so that the list shows them at different
    // points. At least two must be active, as they are taken by index.
    daily.AddActiveQuestProgress(daily.ActiveQuestSaveDatas()[0].questID, 1000);
    daily.AddActiveQuestProgress(daily.ActiveQuestSaveDatas()[1].questID, 2);
    GameModels().achievementsModel->AddAchievementProgress("Woodcutter", 140);
    GameModels().achievementsModel->AddAchievementProgress("First Blood", 10);
    tour.player.LookAt(tour.FindObject("Flotsam/Second").Position() + Axis::Up);
    tour.RunFor(1);
    tour.TakePicture("quest-banners");

    // One of each kind, handed over before the window is opened for its pages.
    for (const char* item :
         {"Berries", "Herb", "Fiber", "Stone", "Fish Perch", "Fish Carp", "Fish Pike", "Fish Golden"}) {
        PlayerInventory().MainItemCollection().AddItem(*ItemDefinition::Find(item), 1);
    }
    // The steps of quest 101 build on one another: this progress goes to whichever step is active
    // at the time, so these calls and the events after them can't be swapped.
    storyline.AddQuestActiveStepProgress(101, 2);
    storyline.AddQuestActiveStepProgress(101, 4);
    storyline.TriggerWorldQuestEvent("WreckReached");
    storyline.TriggerWorldQuestEvent("OdoMet");
    tour.RunFor(5);
    tour.ui.Tap("Quests Button");
    tour.RunFor(0.5);
    tour.TakePicture("quests-storyline", Tour::Tablet);
    tour.ui.Tap("Quests Window/Daily");
    tour.TakePicture("quests-daily", Tour::Tablet);
    tour.ui.Tap("Quests Window/Achievements");
    tour.TakePicture("quests-achievements", Tour::Tablet);
    tour.ui.Tap("Quests Window/Collections");
    tour.TakePicture("quests-collections", Tour::Tablet);
}

VELDRA_TOUR_STOP(BadgerCage) {
    StartStoryline(tour);
    // The chapter is set before the step of its quest, so that the step is changed in the chapter
    // that is active.
    GameModels().mainQuestsModel->SetActiveChapterID(2);
    GameModels().mainQuestsModel->SetQuestActiveStepIndex(205, 3);
    const Vec3 cage = tour.FindObject("Badger Cage").Position();
    tour.player.PlaceAt(cage + Vec3(-1, 1, 7));
    tour.player.LookAt(cage + Axis::Up);
    tour.TakePicture("goblin-camp");

    // Comes after the picture of the camp, which is to show its creatures, and before the player
    // walks up to the cage.
    ClearWildlife();
    tour.player.PlaceAt(cage + Vec3(0, 0.5f, 2.5f));
    // The cursor tapped below appears for what the player looks at, so the cage has to be close
    // and in view.
    tour.player.LookAt(cage + Axis::Up);
    tour.RunFor(0.2);
    tour.ui.Tap("Interact Cursor");
    // Gives the cage time to open and the badger time to come out before the picture.
    tour.RunFor(2.8);
    tour.TakePicture("badger-freed");
}

}  // namespace Veldra
