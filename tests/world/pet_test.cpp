/*
 * Follows the pet through play: it is freed from a cage, keeps up with the player, fights, is
 * knocked out, eats and grows. Tests change progress and settings through the shared models, let
 * game time run so that the world reacts, then check the pet object, its health or the interface.
 * The fixture's accessors look models and pet up anew at each call, so they can be used again
 * after a restart or a change of scene.
 */
#include "driver/creature_driver.h"
#include "driver/dungeon_driver.h"
#include "framework/hub/main_menu_view_model.h"
#include "framework/tutorial_model.h"
#include "platform/inventory/views/inventory_grid.h"
#include "platform/inventory/views/item_view_slot.h"
#include "player/damage/player_damageable.h"
#include "player/damage/target.h"
#include "player/movement/player_placement.h"
#include "quests/storyline/main_quests_model.h"
#include "support/items_fixture.h"
#include "world/pet/pet_mind.h"
#include "world/pet/pet_models.h"
#include "world/pet/pet_window.h"

namespace Veldra {
namespace {

class PetTest : public ItemsFixture {
protected:
    static Models::PetStateModel& State() { return *GameModels().petStateModel; }
    static Models::PetHealthModel& Health() { return *GameModels().petHealthModel; }
    static std::vector<PetActivator*> Pets() { return Engine::Get<Scenes>().FindComponents<PetActivator>(); }
    // A pet must be out: with none, `at` throws instead of giving a stray reference.
    static GameObject& Pet() { return Pets().at(0)->Owner(); }
    static float DistanceToPet() { return Distance(Pet().Position(), GameModels().playerGO->Position()); }

    void SummonOnStage() {
        ClearWildlife();
        player.PlaceAt(CreatureStage);
        // The pet appears in response to this flag while the game runs, so the short run after it
        // must come before any use of Pet().
        State().SetIsSummoned(true);
        RunFor(0.2);
    }

    /// A creature that has just hurt the player.
    static Target& Attacker(TargetID kind) {
        Target& attacker = *PlaceCreature(kind, CreatureStage + Vec3(0, 0, -3)).GetComponent<Target>();
        // Passing the attacker as the source of the damage is what ties the harm to this creature.
        PlayerDamageable::OfPlayer().DoDamage({1, &attacker});
        return attacker;
    }
};

TEST_F(PetTest, IsFreedFromItsCageAndOpensItsWindow) {
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    RunFor(0.5);
    ui.Tap("Inventory Button");
    EXPECT_FALSE(ui.IsShown("Pet Tab"));
    ui.Tap("Hub/Close");

    Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
    // Completes the quests from 201 up to, but not including, the pet's own, which is then put at
    // step index 3. The restart below brings the world up with that progress.
    for (int quest = 201; quest < State().PetQuestId(); ++quest) storyline.SetQuestIsComplete(quest, true);
    storyline.SetQuestActiveStepIndex(State().PetQuestId(), 3);
    storyline.SetActiveChapterID(2);
    RestartWorld();
    ClearWildlife();
    const Vec3 cage = Nearest("Badger Cage").Position();
    player.PlaceAt(cage + Vec3(0, 0.5f, 2.5f));
    player.LookAt(cage + Axis::Up);
    RunFor(0.2);
    EXPECT_TRUE(Pets().empty());
    ui.Tap("Interact Cursor");
    ASSERT_TRUE(RunUntil([] { return !Pets().empty(); }, 6));

    player.PlaceAt(Pet().Position() + Vec3(0, 0.5f, 1.6f));
    RunFor(1);
    // The pet may have moved during the second just run, so its position is read again for aiming.
    player.LookAt(Pet().Position() + Axis::Up * 0.3f);
    RunFor(0.2);
    // Both foods go into the bag, so the grid check further down proves that berries are filtered
    // out and not merely absent.
    Give("Berries", 3);
    Give("Pet Food", 2);
    ui.Tap("Interact Cursor");
    EXPECT_TRUE(ui.IsShown("Pet Tab"));
    // The bag beside the pet holds only what it eats.
    std::vector<std::string> shown;
    const auto* window = dynamic_cast<Views::PetView*>(GameViews().ActiveViews(Views::ViewConfigID::Pet).front().Get());
    ASSERT_TRUE(window);
    for (const Ref<ItemViewSlot>& slot : window->inventoryGrid->Slots()) {
        // Empty slots are part of the grid and have no definition to read.
        if (slot->Value()) shown.push_back(slot->Value().Definition()->Name());
    }
    EXPECT_THAT(shown, testing::ElementsAre("Pet Food"));
    ui.Tap("Summoned/Control");
    EXPECT_TRUE(Pets().empty());
}

TEST_F(PetTest, ComesOnceToASaveThatPassedItsQuestWithoutIt) {
    // Puts the save one chapter past the pet's quest with the check still to be made, so the
    // restart has to bring the pet.
    GameModels().mainQuestsModel->SetActiveChapterID(State().PetQuestChapterId() + 1);
    State().SetCheckDone(false);
    RestartWorld();
    RunFor(0.2);
    EXPECT_EQ(Pets().size(), 1u);

    // The check has been made by now, so a dismissed pet must stay away after another restart;
    // repeating the check would bring it back.
    State().SetIsSummoned(false);
    RestartWorld();
    RunFor(0.2);
    EXPECT_TRUE(Pets().empty());
}

TEST_F(PetTest, StaysWithThePlayerOnFootAndThroughTeleportsDoorsAndReloads) {
    SummonOnStage();
    // The walk is 9 units long and the limit below is 6.5, so a pet that stayed where the player
    // started would fail.
    player.WalkTo(CreatureStage + Vec3(0, 0, -9));
    RunFor(2);
    EXPECT_LT(DistanceToPet(), 6.5f);

    // After this plain move the pet has up to 5 seconds to catch up, whereas after TeleportPlayer
    // it must be near within 0.2.
    player.PlaceAt({820, 42, 746});
    EXPECT_TRUE(RunUntil([] { return DistanceToPet() < 8; }, 5)) << "left behind";
    TeleportPlayer(CreatureStage);
    RunFor(0.2);
    EXPECT_LT(DistanceToPet(), 8);
    RestartWorld();
    RunFor(0.2);
    EXPECT_LT(DistanceToPet(), 8);
    TravelTo(*this, MineScene);
    EXPECT_LT(DistanceToPet(), 10);
    // Neither the restart nor the change of scene may leave a second pet behind.
    EXPECT_EQ(Pets().size(), 1u);
}

TEST_F(PetTest, BitesWhoeverHurtsThePlayerUnlessToldNotTo) {
    SummonOnStage();
    State().SetAggressiveModeOn(false);
    Target& crab = Attacker(TargetID::Crab);
    RunFor(4);
    EXPECT_TRUE(crab.Health().IsFull());

    State().SetAggressiveModeOn(true);
    // The first blow fell while the aggressive mode was off, so the crab hurts the player once
    // more to give the pet a cause under the new setting.
    PlayerDamageable::OfPlayer().DoDamage({1, &crab});
    EXPECT_TRUE(RunUntil([&] { return crab.Health().IsEmpty(); }));
    EXPECT_FALSE(Health().IsFull()) << "the crab fights back";
}

TEST_F(PetTest, IsKnockedOutByCreaturesAloneAndFollowsAgainAfterTheFight) {
    SummonOnStage();
    const float before = Health().Health();
    IDamageable& body = Pet().GetComponent<Target>()->Damageable();
    // The same blow of 1000 is dealt twice, first with the player as its source and then with the
    // wolf; only the second may count.
    body.DoDamage({1000, GameModels().playerGO->GetComponent<Target>()});
    EXPECT_EQ(Health().Health(), before);

    // Immunity keeps the player alive while the wolf is left standing for the 6 seconds below.
    PlayerDamageable::OfPlayer().SetImmunity(true);
    Target& wolf = Attacker(TargetID::Wolf);
    body.DoDamage({1000, &wolf});
    wolf.Damageable().DoDamage({1, GameModels().playerGO->GetComponent<Target>()});
    RunFor(6);
    EXPECT_TRUE(Health().IsEmpty());

    // Ends the fight. Until now the pet had to stay down; from here it has 6 seconds to get up,
    // with 15 percent of its full health.
    wolf.Health().SetHealth(0);
    ASSERT_TRUE(RunUntil([] { return !Health().IsEmpty(); }, 6));
    EXPECT_FLOAT_EQ(Health().Health(), 0.15f * Health().FullHealth());
    player.WalkTo(CreatureStage + Vec3(0, 0, -9));
    RunFor(2);
    EXPECT_LT(DistanceToPet(), 6.5f);
}

TEST_F(PetTest, FoodGetsItUpAndMakesItGrow) {
    SummonOnStage();
    Health().SetHealth(0);
    RunFor(1);
    Give("Pet Food", 5);
    // Feeding stops as soon as level 1 is reached, so unused food does no harm; five meals without
    // a new level fail the check below.
    for (int meal = 0; meal < 5 && GameModels().petLevelingModel->PetLevel() == 0; ++meal) {
        ChooseInBag("Pet Food", "Feed");
        RunFor(1.1);
    }
    EXPECT_EQ(GameModels().petLevelingModel->PetLevel(), 1);
    player.WalkTo(CreatureStage + Vec3(0, 0, -9));
    RunFor(2);
    EXPECT_LT(DistanceToPet(), 6.5f);
}

TEST_F(PetTest, ADaysFillOfFoodIsAllItTakesAndTheWindowCountsDownToTheNext) {
    Models::PetLevelingModel& growth = *GameModels().petLevelingModel;
    const int goal = growth.CurrentLevelInfo().nextLevelExperience;
    // The reset falls at 03:00 on the next calendar day: at 14:00 it is 13 hours away, at 01:00 it
    // is 26.
    const DateTime nextReset = DateTime::Now().Date().AddDays(1).AddHours(3);
    // Starts the pet 10 short of its next level with 95 already counted for today. The doubled
    // braces are how fmt writes a literal brace.
    growth.ApplyData(fmt::format(R"({{"petLevel": 0, "petExperience": {}, "expToday": 95, "resetDailyExpDate": {}}})",
                                 goal - 10, nextReset.Ticks()));
    std::vector<int> unapplied;
    growth.OnAddExperience.Add(&growth, [&unapplied](int rest) { unapplied.push_back(rest); });
    // Of the 30 offered, 5 fit into the day: today's count goes from 95 to its limit, experience
    // from goal - 10 to goal - 5, and the other 25 are reported as unapplied. Without the limit,
    // 30 would have been enough for a new level.
    growth.AddExperience(30);
    EXPECT_EQ(growth.PetExperience(), goal - 5);
    EXPECT_EQ(growth.PetLevel(), 0);
    EXPECT_EQ(growth.ExpToday(), growth.DailyExpLimit());
    EXPECT_THAT(unapplied, testing::ElementsAre(25));

    GameModels().mainQuestsModel->SetActiveChapterID(State().PetQuestChapterId() + 1);
    GameModels().mainMenuViewModel->Show(MainMenuTabs::Pet);
    RunFor(1.5);
    ASSERT_TRUE(ui.IsShown("Pet Tab"));
    EXPECT_FALSE(ui.IsShown("Growth/Amount"));
    EXPECT_TRUE(ui.IsShown("Growth/Timer"));
    const std::string left = (nextReset - DateTime::Now()).ToClockText();
    // Only the first five characters are compared, because the end of the countdown may change
    // between the drawing of the text and this check.
    EXPECT_THAT(ui.TextOf("Growth/Timer"), testing::HasSubstr(left.substr(0, 5)));

    // Moves the clock one second past the reset, so the next update has to start a new day.
    ShiftWallClock((nextReset - DateTime::Now()).TotalSeconds() + 1);
    RunFor(1.5);
    EXPECT_EQ(growth.ExpToday(), 0);
    EXPECT_TRUE(ui.IsShown("Growth/Amount"));
    EXPECT_FALSE(ui.IsShown("Growth/Timer"));
}

}  // namespace
}  // namespace Veldra
