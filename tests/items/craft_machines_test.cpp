/*
 * Drives craft machines through the game's windows and through their components, then checks what
 * they made, which recipe is under way and what the player sees. Tests fill a machine with Load or
 * by dragging with PutIn, move time on with SkipCraftTime or by running frames, and read the
 * outcome with Made, Making and Plants. A change of contents picks the recipe at once, while
 * skipped time is followed by a Step before the products are counted. The last test needs no
 * running game and checks a rule for recipe data.
 */
#include <gmock/gmock.h>

#include "driver/building_driver.h"
#include "driver/dungeon_driver.h"
#include "framework/ads_model.h"
#include "framework/purchases/coins_model.h"
#include "framework/widgets/button_views.h"
#include "items/item_texts.h"
#include "items/machines/craft_machine_models.h"
#include "items/machines/vegetables_view.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_clip.h"
#include "platform/building/piece.h"
#include "platform/storage/preferences.h"
#include "support/stations_fixture.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class CraftMachinesTest : public StationsFixture {
protected:
    static CraftMachine& Machine(std::string_view piece, float aside = 0) {
        return *Stand(piece, aside).GetComponent<CraftMachine>();
    }

    static void Load(CraftMachine& machine, std::string_view item, int amount) {
        machine.IngredientsItemsCollection().AddItem(Def(item), amount);
    }

    static int Made(const CraftMachine& machine, std::string_view item) {
        return machine.ResultItemsCollection().GetItemAmount(Def(item));
    }

    // An idle machine gives an empty name; the current recipe is dereferenced only while a craft
    // is in process.
    static std::string Making(const CraftMachine& machine) {
        return machine.IsCraftProcess() ? machine.CurrentCraftRecipe()->Name() : "";
    }

    // Inactive slots are included, so the list is the same when the bed is out of sight, as it is
    // from the mine in the journey test. The names come in the order of the slots in the
    // hierarchy.
    static std::vector<std::string> Plants(const CraftMachine& bed) {
        std::vector<std::string> plants;
        for (const VegetableSlot* slot : bed.Owner().GetComponentsInChildren<VegetableSlot>(Inactive::Include)) {
            if (slot->IsHasVegetable()) plants.push_back(slot->ActivePoolKey());
        }
        return plants;
    }

    /// Ads need the consent that the start scene asks for.
    void LaunchWithAds() {
        // The flag is stored before Quit so that the next start finds it. Call this before giving
        // items or fetching machines, since the running world ends here.
        Engine::Get<Preferences>().SetInt("CutsceneFinished", 1);
        Quit();
        Boot(ShippedContent());
        WaitForWorld();
    }

    // Drops on the third ingredient slot, so the machine's window must be open and show at least
    // three slots.
    void PutIn(std::string_view item) { ui.Drag(SlotOf("Bag", item), *Container("Ingredient Slots").Slots().at(2)); }
};

TEST_F(CraftMachinesTest, MeatBakesWhileTheWindowPausesTheGame) {
    Give("Meat");
    Use(Stand("Fire"));
    EXPECT_EQ(ui.TextOf("Machine Tab"), "Fire");
    EXPECT_FALSE(ui.IsShown("Hurry/Skip"));

    Choose(SlotOf("Bag", "Meat"), "Move");
    // The meat recipe takes 30 s and the clock has already begun to run, hence 29.
    EXPECT_EQ(ui.TextOf("Process/Timer"), "00:00:29");
    ItemViewSlot& loaded = SlotOf("Ingredient Slots", "Meat");
    ui.Tap(loaded);
    EXPECT_TRUE(Ref(loaded.Owner().Find("Outline"))->ActiveSelf());
    EXPECT_TRUE(ui.IsShown("Coming"));
    EXPECT_THAT(ui.Audit(), IsEmpty());
    ui.Tap("Heading/Recipes");
    EXPECT_THAT(ui.ShownTexts(), Contains(LocalizedItemName(Def("Potato Baked"))));
    EXPECT_THAT(ui.Audit(), IsEmpty());
    ui.Tap("Recipes Popup/Close");

    // Longer frames cover the 30 s batch in fewer steps; the limit of 31 s leaves one second to
    // spare.
    frameSeconds = 0.1;
    ASSERT_TRUE(RunUntil([&] { return ui.IsShown("Outcome/Take"); }, 31));
    EXPECT_EQ(ui.TextOf("Process/Timer"), "");
    int pickups = 0;
    Engine::Get<Audio>().OnPlayed.Add(&Find<AudioListener>(), [&pickups](const AudioClip& clip) {
        if (clip.Name() == "Pickup") ++pickups;
    });
    ui.Tap("Outcome/Take");
    EXPECT_EQ(InBag("Meat Baked"), 1);
    EXPECT_EQ(InBag("Meat"), 0);
    EXPECT_EQ(pickups, 1) << "what the fire made is heard reaching the bag";
    EXPECT_FALSE(ui.IsShown("Outcome/Take"));
}

TEST_F(CraftMachinesTest, CoinsFinishOneBatchAndAVideoAllThatFitItsQuarterHour) {
    LaunchWithAds();
    Give("Copper Ore", 100);
    Give("Wood", 50);
    Models::CoinsModel& coins = *GameModels().coinsModel;
    // One coin pays for exactly one skip, so the second tap on it at the end finds the purse
    // empty.
    coins.SetCoins(1);
    CraftMachine& furnace = Machine("Furnace");
    int finishes = 0;
    GameModels().craftMachineModel->OnCraftFinished.Add(&furnace, [&](auto&, auto&) { ++finishes; });
    ASSERT_TRUE(RunUntil([] { return GameModels().adsModel->IsRewardedLoaded(); }));
    Use(furnace.Owner());
    PutIn("Copper Ore");
    PutIn("Wood");

    EXPECT_EQ(ui.TextOf("Skip/Price"), "1");
    ui.Tap("Hurry/Skip");
    Step();
    EXPECT_EQ(Made(furnace, "Copper Ingot"), 1);
    EXPECT_EQ(coins.Coins(), 0);
    // The result slot takes nothing from the player: the wood dropped on it must not be counted
    // there.
    ui.Drag(SlotOf("Ingredient Slots", "Wood"), "Result Slot");
    EXPECT_EQ(Made(furnace, "Wood"), 0);

    EXPECT_EQ(ui.TextOf("Hurry/Boost"), "Boost 15 min");
    ui.Tap("Hurry/Boost");
    RunFor(6);
    ui.Tap("Test Ad/Close");
    RunFor(1);
    EXPECT_EQ(Made(furnace, "Copper Ingot"), 1 + 22);
    // Ingredients leave when a batch ends, not when it starts. 23 finished batches at 2 ore each
    // leave 100 - 46 = 54, although another batch is already under way.
    EXPECT_EQ(furnace.IngredientsItemsCollection().GetItemAmount(Def("Copper Ore")), 100 - 2 * 23);
    // The event comes once per advance and not once per ingot: one for the coin skip, one for the
    // 22 batches of the boost.
    EXPECT_EQ(finishes, 2);

    ui.Tap("Hurry/Skip");
    EXPECT_TRUE(Find<Views::TabsButtonView>("Store Window/Tabs/Coins").IsSelected());
    EXPECT_EQ(Made(furnace, "Copper Ingot"), 23);
}

// A window that is closed and opened again gets the same pooled view and controller back.
TEST_F(CraftMachinesTest, AReopenedWindowDoesWhatATapAsksOnce) {
    CraftMachine& fire = Machine("Fire");
    Load(fire, "Meat", 1);
    // An axe takes 2 wood, so there is enough for a second one. If reopening the tab left a second
    // handler on the button, one tap would make two axes.
    Give("Wood", 6);
    Give("Stone", 4);

    Use(fire.Owner());
    ui.Tap("Hub/Close");
    Use(fire.Owner());
    GameModels().coinsModel->SetCoins(0);
    ui.Tap("Hurry/Skip");
    EXPECT_EQ(GameViews().ActiveViews(Views::ViewConfigID::Store).size(), 1)
        << "one store for one tap on a skip that the coins do not cover";
    ui.Tap("Store Window/Close");
    ui.Tap("Hub/Close");

    ui.Tap("Craft Button");
    ui.Tap("Hub/Close");
    ui.Tap("Craft Button");
    ui.Tap("Make");
    EXPECT_EQ(InBag("Axe Stone"), 1) << "one axe for one tap on the craft tab's button";
}

TEST_F(CraftMachinesTest, AnEarlierRecipeTakesOverAndAnotherProductWaitsForRoom) {
    CraftMachine& fire = Machine("Fire");
    Load(fire, "Fish Carp", 1);
    RunFor(2);
    EXPECT_EQ(Making(fire), "Carp Baked");
    Load(fire, "Meat", 3);
    // Meat goes before carp even with the carp already baking, and the switch happens inside Load,
    // without a frame in between.
    EXPECT_EQ(Making(fire), "Meat Baked");
    EXPECT_EQ(fire.CraftTimeLeftSec(), 30);

    // Three batches of 30 s need 90 of the 900 s. The carp can't use the rest, because its product
    // doesn't fit beside the baked meat in the result.
    fire.SkipCraftTime(900);
    Step();
    EXPECT_EQ(Made(fire, "Meat Baked"), 3);
    EXPECT_EQ(Making(fire), "");
    EXPECT_FALSE(fire.Owner().Find("At Work")->ActiveSelf());

    fire.ResultItemsCollection().RemoveAll();
    EXPECT_EQ(Making(fire), "Carp Baked");
    // The carp starts again from its full 40 s: neither the 2 s it had baked before nor the time
    // left over from the skip counts.
    EXPECT_EQ(fire.CraftTimeLeftSec(), 40);
    EXPECT_TRUE(fire.Owner().Find("At Work")->ActiveSelf());
}

TEST_F(CraftMachinesTest, TheSkipPriceRoundsUpAndTheTutorialWaivesItForMeatAlone) {
    Models::CraftMachineModel& terms = *GameModels().craftMachineModel;
    CraftMachine& fire = Machine("Fire");
    Load(fire, "Potato", 1);
    Step(3);
    terms.SetIsTutorialFireFreeSkip(true);
    for (const auto [seconds, price] : {std::pair{0.5f, 1}, {600, 3}, {900, 5}, {10800, 55}, {-200, 0}}) {
        // Skipping everything brings the time left to zero, and a negative skip then adds to it,
        // so the time left equals the number in the table. No frame runs in between, which would
        // let the batch end. At 900 s the price is 5, half a second still costs 1, and an overdue
        // batch costs 0.
        fire.SkipAllCraftTime();
        fire.SkipCraftTime(-seconds);
        EXPECT_EQ(terms.SkipPrice(fire), price) << seconds;
    }
    // Meat takes over from the potato, and the tutorial flag, which did nothing for the potato's
    // price, now makes the skip free.
    Load(fire, "Meat", 1);
    EXPECT_EQ(terms.SkipPrice(fire), 0);
}

TEST_F(CraftMachinesTest, TheGardenShowsWhatIsRipeAndThenWhatGrows) {
    Give("Seeds Carrot", 2);
    Give("Water", 2);
    CraftMachine& bed = Machine("GardenBed");
    Use(bed.Owner());
    EXPECT_THAT(Plants(bed), IsEmpty());
    PutIn("Seeds Carrot");
    PutIn("Water");
    EXPECT_THAT(Plants(bed), ElementsAre("Seedling"));

    // The first skip ends one batch, which yields two carrots, and the next 90 s bring the second
    // batch to its middle stage. A growing batch shows as a single plant, so the list has three
    // entries and not four.
    bed.SkipCraftTime(180);
    Step();
    bed.SkipCraftTime(90);
    RunFor(1.1);
    EXPECT_THAT(Plants(bed), ElementsAre("Ripe Carrot", "Ripe Carrot", "Young Carrot"));
    bed.SkipAllCraftTime();
    Step();
    EXPECT_THAT(Plants(bed), testing::AllOf(testing::SizeIs(4), testing::Each("Ripe Carrot")));

    ui.Tap("Outcome/Take");
    EXPECT_EQ(InBag("Carrot"), 4);
    EXPECT_THAT(Plants(bed), IsEmpty());
}

TEST_F(CraftMachinesTest, EachBuiltMachineKeepsItsOwnContentsAndBatchOverAJourneyAndARestart) {
    const Vec3 here = GameModels().playerGO->Position();
    BuildingDriver builder(*this);
    // Closes the window that building leaves open, so that the next build starts from the plain
    // game view.
    const auto build = [&](std::string_view item, Vec3 offset) -> CraftMachine& {
        CraftMachine& machine = *builder.Build(item, here + offset).GetComponent<CraftMachine>();
        builder.CloseWindow();
        return machine;
    };
    CraftMachine& meatFire = build("Fire", {0, 0, 2.5f});
    CraftMachine& fishFire = build("Fire", {2.5f, 0, 0});
    CraftMachine& bed = build("GardenBed", {-2.8f, 0, 0});
    Load(meatFire, "Meat", 3);
    // 40 s finish the first 30 s batch and put about 10 s into the second, so one piece is baked
    // and roughly 20 s remain.
    meatFire.SkipCraftTime(40);
    Load(fishFire, "Fish Pike", 1);
    Load(bed, "Seeds Pumpkin", 2);
    Load(bed, "Water", 2);
    bed.SkipCraftTime(540);
    TravelTo(*this, MineScene);
    // Read before the restart, as the machines built above don't outlive the world; afterwards
    // they are looked up again and come in the order they were built.
    const float meatTimeLeft = meatFire.CraftTimeLeftSec();

    RestartWorld(Hour);
    Step(2);
    const std::vector<CraftMachine*> machines = Engine::Get<Scenes>().FindComponents<CraftMachine>();
    ASSERT_EQ(machines.size(), 3);
    EXPECT_EQ(Making(*machines[0]), "Meat Baked");
    // A batch stands still while the game is closed: after RestartWorld(Hour) the time left may
    // differ by 2 s at the most.
    EXPECT_NEAR(machines[0]->CraftTimeLeftSec(), meatTimeLeft, 2);
    EXPECT_EQ(Made(*machines[0], "Meat Baked"), 1);
    EXPECT_EQ(machines[0]->IngredientsItemsCollection().GetItemAmount(Def("Meat")), 2);
    EXPECT_EQ(Making(*machines[1]), "Pike Baked");
    EXPECT_TRUE(machines[1]->ResultItemsCollection().IsEmpty());
    EXPECT_THAT(Plants(*machines[2]), ElementsAre("Ripe Pumpkin", "Young Pumpkin"));
    const auto isAudible = [&] {
        return std::ranges::any_of(machines[0]->Owner().GetComponentsInChildren<AudioSource>(),
                                   &AudioSource::IsPlaying);
    };
    const auto plantsInSight = [&] { return machines[2]->Owner().Find("Spot 1")->ActiveInHierarchy(); };
    // From the mine the machines still exist and keep their contents, but they are neither heard
    // nor seen until the player is back on the island.
    EXPECT_FALSE(isAudible());
    EXPECT_FALSE(plantsInSight());

    TravelTo(*this, IslandScene);
    player.PlaceAt(here);
    EXPECT_TRUE(isAudible());
    EXPECT_TRUE(plantsInSight());
    Use(machines[0]->Owner());
    ui.Tap("Outcome/Take");
    EXPECT_EQ(InBag("Meat Baked"), 1);
}

TEST_F(CraftMachinesTest, EveryMachineFitsTheWindowInEveryLanguage) {
    for (const char* piece : {"Campfire", "Furnace", "TanningRack", "DryingRack", "Workbanch", "WaterCollector", "Loom",
                              "AlchemyTable", "GardenBed"}) {
        GameModels().craftMachineViewModel->ShowCraftMachineView(Machine(piece));
        for (const char* language : {"en", "ru"}) {
            // The language changes while the window is open, so its texts have to follow in place
            // and still fit.
            Engine::Get<Localization>().SetSelectedLocale(*Localization::FindLocale(language));
            ui.Tap("Machine Tab");
            EXPECT_THAT(ui.Audit(), IsEmpty()) << piece;
        }
        ui.Tap("Hub/Close");
    }
}

// With a craft time of 0 there would be no limit to the batches that fit a skipped stretch of
// time, so such a recipe is reported as a content error.
TEST(CraftMachineContentTest, ARecipeMustTakeTime) {
    EXPECT_THAT(ContentErrors(R"({"machineRecipes": [{"name": "Toast", "craftTime": 0}]})"),
                Contains(HasSubstr("a batch must take some time")));
}

}  // namespace
}  // namespace Veldra
