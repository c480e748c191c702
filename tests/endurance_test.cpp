// What the shipped game must live through: damaged saves, kills, wild clocks and wild fingers.

#include <csignal>
#include <regex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "driver/building_driver.h"
#include "driver/dungeon_driver.h"
#include "driver/tutorial_driver.h"
#include "framework/dungeons/dungeon_saves_model.h"
#include "framework/purchases/coins_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/settings/settings_models.h"
#include "framework/tutorial_model.h"
#include "framework/views/views_system.h"
#include "monetization/daily_rewards/daily_rewards_model.h"
#include "platform/building/build_manager.h"
#include "platform/building/piece.h"
#include "platform/character/character_locomotion.h"
#include "platform/character/player_input.h"
#include "platform/core/random.h"
#include "platform/storage/save_system.h"
#include "platform/storage/saver.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"
#include "quests/daily/quests_model.h"
#include "quests/storyline/main_quests_model.h"
#include "support/items_fixture.h"
#include "world/objects/world_objects_model.h"
#include "world/pet/pet_models.h"

namespace Veldra {
namespace {

using Records = std::map<std::string, std::string>;

/// Whether the record counts the game time of the frames that loading takes: the time of day, and machines at work.
bool IsClock(const std::string& key) { return key == "DayNightCycleModel" || key.starts_with("CraftMachine"); }

/// A number in a record, with what stands before it.
constexpr const char* Number = R"(([:,\[])-?[0-9][0-9.e+-]*)";

// Helpers that the tests below share to fill the game with things, take its records as text and
// touch the screen. They read the running world, so their results are fetched again after a
// restart.
class EnduranceTest : public ItemsFixture {
protected:
    /// Gives most records something to hold.
    void LiveALittle() {
        // The fire and the chest are the two placed pieces that later checks count on. They stand
        // 2 apart in front of the player, and each holds an item, so both inventories have
        // something to lose.
        BuildingDriver builder(*this);
        const Vec3 feet = GameModels().playerGO->Position();
        builder.Build("Fire", feet + Vec3(-1, 0, 2.2f))
            .GetComponent<Inventory>()
            ->MainItemCollection()
            .AddItem(Def("Meat"), 3);
        builder.Build("Chest", feet + Vec3(1, 0, 2.2f))
            .GetComponent<Inventory>()
            ->MainItemCollection()
            .AddItem(Def("Club"));
        builder.CloseWindow();
        Give("Map Piece", 10);
        ChooseInBag("Map Piece", "Combine");
        Give("Berries", 5);
        Wield("Axe Stone");
    }

    /// Plays the lessons by touch, and leaves the tutorial on for the rest of the test.
    void PlayTheTutorial() {
        tutorial = true;
        RestartWorld();
        TutorialDriver(*this).PlayThrough(10);
        ASSERT_TRUE(GameModels().TutorialModel->IsTutorialComplete());
    }

    /// The first quest of chapter 3 done, and the second at its second step.
    static void GoToTheMiddleOfChapter3() {
        Models::MainQuestsModel& storyline = *GameModels().mainQuestsModel;
        storyline.SetActiveChapterID(3);
        // Read after the chapter is set, so that the quest IDs are those of chapter 3. at() throws
        // if the chapter has fewer than two quests.
        const ChapterData& chapter = *storyline.ActiveChapterData();
        storyline.SetQuestIsComplete(chapter.quests.at(0)->id, true);
        storyline.SetQuestActiveStepIndex(chapter.quests.at(1)->id, 1);
    }

    static std::vector<Saver*> Savers() {
        std::vector<Saver*> savers = Engine::Get<Scenes>().FindComponents<Saver>(Inactive::Include);
        std::erase_if(savers, [](const Saver* saver) { return !saver->IsRestored(); });
        return savers;
    }

    static Records CurrentRecords() {
        Records records;
        for (Saver* saver : Savers()) records[saver->Key()] = saver->RecordData();
        return records;
    }

    /// Of all but the placed objects, the list of them and the clocks.
    static Records RecordsOutsidePlacedObjects() {
        // Records of placed objects stand or fall with the list of them, so a test that damages
        // the list can expect only the rest to stay the same.
        const GameObject& holder = *GameModels().worldObjectsModel->WorldObjectsHolder();
        Records records;
        for (Saver* saver : Savers()) {
            if (!saver->Owner().IsChildOf(holder) && !IsClock(saver->Key()) && saver->Key() != "WorldObjectsModel") {
                records[saver->Key()] = saver->RecordData();
            }
        }
        return records;
    }

    static bool IsFree() {
        return Time::Scale() > 0 && GameModels().playerGO->GetComponent<PlayerInput>()->IsGameplayInputEnabled();
    }

    static bool HasWindow() {
        using enum Views::LayerID;
        // A layer counts only if it has a button, for without one the player has nothing to tap to
        // get out.
        const auto hasButton = [](Views::LayerID layer) {
            return GameViews().Layers().at(layer)->GetComponentInChildren<Button>() != nullptr;
        };
        return std::ranges::any_of(std::array{Window, OverWindow, Popup, OverPopup}, hasButton) ||
               UiDriver::IsShown("Service Dialog") || UiDriver::IsShown("Test Ad");
    }

    /// Taps whichever shown button the dice pick, or drags over the screen.
    void TouchAtRandom(Rng& dice) {
        // With no button found, or in about four cases out of ten, the touch goes anywhere on a
        // 1280 by 720 screen. The caller seeds the dice, so the same choices can be played again.
        std::vector<Button*> buttons = Engine::Get<Scenes>().FindComponents<Button>();
        const auto anywhere = [&] { return Vec2(dice.Range(0.0f, 1280.0f), dice.Range(0.0f, 720.0f)); };
        if (!buttons.empty() && dice.Chance(0.6f)) {
            ui.TapAt(dice.Pick(buttons)->GetComponent<RectTransform>()->ScreenCenter());
        } else {
            const int finger = dice.Range(0, 2);
            const Vec2 from = anywhere(), to = dice.Chance(0.5f) ? from : anywhere();
            ui.Press(from, finger);
            ui.MoveTo(to, finger);
            Step(dice.Range(0, 12));
            ui.Release(to, finger);
        }
        Step(dice.Range(0, 4));
    }
};

// A search and replace over a record's text. A pattern that matches nothing gives the record back
// unchanged.
struct Damage {
    std::string Apply(const std::string& record) const {
        return std::regex_replace(
            record, std::regex(pattern), replacement,
            firstOnly ? std::regex_constants::format_first_only : std::regex_constants::format_default);
    }

    // Becomes the last part of the test's name through PrintTo(), so it has to be unique and made
    // of letters, digits and underscores.
    const char* name;
    const char* pattern;
    const char* replacement;
    bool firstOnly = false;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedRecordsTest : public EnduranceTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordsTest, TheGameStartsPlaysAndSavesAgain) {
    LiveALittle();
    for (Saver* saver : Savers()) {
        const std::string key = saver->Key();
        // The list of placed objects stays, so that their own damaged records are read too.
        if (key == "WorldObjectsModel") continue;
        const std::string damaged = GetParam().Apply(saver->RecordData());
        saver->SetKey(key);
        Engine::Get<SaveSystem>().Game().SetData(key, saver->Owner().SceneIndex(), damaged);
    }
    RestartWorld(Hour);
    RunFor(2);
    EXPECT_EQ(BuildManager::Instance->PlacedPieces().size(), 2u);
    // Every < comparison with NaN is false, so a position that became NaN fails here just as one
    // that is far off.
    EXPECT_LT(glm::length(GameModels().playerGO->Position()), 3000);
    Rng dice(7);
    for (int touch = 0; touch < 60; ++touch) TouchAtRandom(dice);
    EXPECT_TRUE(Engine::Get<SaveSystem>().SaveToSlotAndWait());
    TakeErrors();
}

class DamagedListOfPlacedObjectsTest : public EnduranceTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedListOfPlacedObjectsTest, CostsNoMoreThanTheObjects) {
    LiveALittle();
    const Records others = RecordsOutsidePlacedObjects();
    Saver& list = Find<Models::WorldObjectsModel>();
    list.SetKey(list.Key());
    const std::string damaged = GetParam().Apply(list.RecordData());
    // Guards against a pattern that matches nothing in the list, with which the rest would prove
    // nothing.
    ASSERT_NE(damaged, list.RecordData());
    Engine::Get<SaveSystem>().Game().SetData(list.Key(), list.Owner().SceneIndex(), damaged);
    RestartWorld();
    RunFor(1);
    // Fewer than two pieces is allowed, more is not: EveryObjectTwice lists the fire and the chest
    // as four entries, and still at most two may stand.
    EXPECT_LE(BuildManager::Instance->PlacedPieces().size(), 2u);
    const Records after = RecordsOutsidePlacedObjects();
    for (const auto& [key, record] : others) EXPECT_EQ(after.at(key), record) << key;
    TakeErrors();

    // A piece built now has records of its own, where a lost one's are not, and comes back with the others.
    const size_t pieces = BuildManager::Instance->PlacedPieces().size();
    BuildingDriver builder(*this);
    const Vec3 place = builder.Build("Fire", GameModels().playerGO->Position() + Vec3(0, 0, 3)).Owner().Position();
    builder.CloseWindow();
    EXPECT_TRUE(Engine::Get<SaveSystem>().SaveToSlotAndWait());
    RestartWorld();
    const std::vector<PieceBehaviour*>& placed = BuildManager::Instance->PlacedPieces();
    EXPECT_EQ(placed.size(), pieces + 1);
    const auto built = std::ranges::find_if(
        placed, [&](const PieceBehaviour* piece) { return Distance(piece->Owner().Position(), place) < 0.01f; });
    ASSERT_NE(built, placed.end());
    // LiveALittle() put three Meat in the old fire. If the new fire got the old one's key, as
    // could happen when CounterBehind sets the counter back to 0, it would load that record and
    // hold 3.
    EXPECT_EQ((*built)->GetComponent<Inventory>()->MainItemCollection().GetItemAmount(Def("Meat")), 0);
    // Unknown kinds stay listed, in case a later version knows them again.
    EXPECT_THAT(TakeErrors(), testing::Each(testing::HasSubstr("no prefab")));
}

// Turns a number into 200 arrays inside each other. RecordDamages keeps a pointer into this
// string, so the string must be defined first: the statics of one file are initialized in order.
const std::string DeeplyNested = "$01" + std::string(200, '[') + std::string(200, ']');
// Number keeps the character before the number in group 1, and $01 puts it back. The group is
// written with two digits because more digits follow: "$012147483647" turns ":5" into
// ":2147483647", while "$12147483647" would refer to group 12. CutShort drops the last three
// characters.
const std::vector<Damage> RecordDamages = {
    {"CutShort", ".{3}$", ""},          {"WrongTypes", Number, "$01\"x\""},
    {"Large", Number, "$012147483647"}, {"Negative", Number, "$01-2147483648"},
    {"Huge", Number, "$013e38"},        {"UnknownIDs", Number, "$01987"},
    {"NotANumber", Number, "$01NaN"},   {"DeepNesting", Number, DeeplyNested.c_str(), true}};
INSTANTIATE_TEST_SUITE_P(, DamagedRecordsTest, testing::ValuesIn(RecordDamages), testing::PrintToStringParamName());

/// Besides, the list may name an object twice, or hand out keys that it already gave.
std::vector<Damage> ListDamages() {
    std::vector<Damage> damages = RecordDamages;
    // The greedy .* reaches from the first [{ to the last }], so [{a},{b}] becomes
    // [{a},{b},{a},{b}].
    damages.push_back({"EveryObjectTwice", R"(\[(\{.*\})\])", "[$1,$1]"});
    damages.push_back({"CounterBehind", R"(^\{"saveKeyPostfix":[0-9]+)", R"({"saveKeyPostfix":0)"});
    return damages;
}
INSTANTIATE_TEST_SUITE_P(, DamagedListOfPlacedObjectsTest, testing::ValuesIn(ListDamages()),
                         testing::PrintToStringParamName());

/// Each record in turn is cut in half, and the game that loads it has every other record as it was.
TEST_F(EnduranceTest, ADamagedRecordCostsNoOther) {
    LiveALittle();
    // The player's place is saved and still changes while he falls, so records are taken for
    // comparison only once he stands.
    const auto isStanding = [] { return GameModels().playerGO->GetComponent<CharacterLocomotion>()->Grounded(); };
    ASSERT_TRUE(RunUntil(isStanding));
    Records before = CurrentRecords();
    // Goes over a copy, because before is replaced at the end of each round while key and whole
    // still refer to the map being walked.
    for (const auto& [key, whole] : Records(before)) {
        SCOPED_TRACE(key);
        const std::vector<Saver*> savers = Savers();
        const auto saver = std::ranges::find_if(savers, [&](const Saver* each) { return each->Key() == key; });
        // Those of placed objects go with a damaged list of them.
        if (saver == savers.end()) continue;
        (*saver)->SetKey(key);
        Engine::Get<SaveSystem>().Game().SetData(key, (*saver)->Owner().SceneIndex(),
                                                 whole.substr(0, whole.size() / 2));
        RestartWorld();
        const Records after = CurrentRecords();
        for (const auto& [other, record] : after) {
            if (other != key && !IsClock(other)) EXPECT_EQ(record, before.at(other)) << other;
        }
        TakeErrors();
        // A lost place is the start, above the ground.
        ASSERT_TRUE(RunUntil(isStanding));
        // The damaged record may have come back with other content, and the next round has to
        // compare with that.
        before = CurrentRecords();
    }
}

TEST_F(EnduranceTest, AReloadedGameSavesTheSameRecordsAllAlongThePlay) {
    // Takes the records, restarts and compares. A record that appears only after the restart is a
    // failure too, while a clock's record need only have existed.
    const auto expectAReloadToChangeNothing = [&](const char* point) {
        SCOPED_TRACE(point);
        const Records before = CurrentRecords();
        RestartWorld();
        for (const auto& [key, record] : CurrentRecords()) {
            const auto earlier = before.find(key);
            if (earlier == before.end()) {
                ADD_FAILURE() << key << " was not saved before";
            } else if (!IsClock(key)) {
                EXPECT_EQ(record, earlier->second) << key;
            }
        }
    };
    PlayTheTutorial();
    RunFor(1);
    expectAReloadToChangeNothing("after the tutorial");

    LiveALittle();
    BuildingDriver(*this).BuildHut();
    expectAReloadToChangeNothing("with a base built");

    GoToTheMiddleOfChapter3();
    expectAReloadToChangeNothing("in the middle of chapter 3");

    TravelTo(*this, MineScene);
    expectAReloadToChangeNothing("in a dungeon");
    EXPECT_EQ(GameModels().sceneTransitionModel->CurrentSceneIndex(), MineScene);
}

TEST_F(EnduranceTest, ClockJumpsAndAVeryLongFrameDoNoHarm) {
    LiveALittle();
    // A year either way, and the hour that the local clock gains or loses when daylight-saving time begins or ends.
    for (const double jump : {365 * Day, -730 * Day, Hour, -Hour}) {
        // The clock jumps while the game runs. The restart then gets half the jump with the sign
        // turned: -182.5 days after the jump of 365.
        ShiftWallClock(jump);
        RunFor(1.5);
        RestartWorld(-jump / 2);
    }
    const Vec3 place = GameModels().playerGO->Position();
    // One frame of ten seconds. Falling that long in a single step could carry the player through
    // the ground, yet he must end within 0.2 of his place.
    const double usualFrame = std::exchange(frameSeconds, 10);
    Step();
    frameSeconds = usualFrame;
    RunFor(0.5);
    EXPECT_LT(Distance(GameModels().playerGO->Position(), place), 0.2f);
    EXPECT_EQ(InBag("Berries"), 5);
    EXPECT_EQ(HeldName(), "Axe Stone");
}

TEST_F(EnduranceTest, AClockSetBackAYearPutsNothingOffForAYear) {
    GameModels().TutorialModel->SetIsTutorialComplete(true);
    // The next midnight, at most a day ahead. Once the clock is set back 365 days, the same date
    // would mean a wait of up to 366, unless the models correct it.
    const DateTime tomorrow = DateTime::Now().Date().AddDays(1);
    GameModels().teleportToStartModel->SetResetDateTime(tomorrow);
    GameModels().dailyRewardsModel->SetNextRewardDate(tomorrow);
    RunFor(1.5);
    TravelTo(*this, MineScene);
    TravelTo(*this, IslandScene);
    const auto daysToWait = [](DateTime moment) { return (moment - DateTime::Now()).TotalDays(); };
    // Both dates must lie ahead here, since past dates would meet the upper limits below without
    // showing anything.
    ASSERT_GT(daysToWait(GameModels().dungeonSavesModel->GetDungeonResetDateTime(MineScene)), 0);
    ASSERT_GT(daysToWait(GameModels().petLevelingModel->ResetDailyExpDate()), 0);

    ShiftWallClock(-365 * Day);
    RunFor(1.5);
    // Three at night is when the day's quests and the pet's daily experience start over.
    EXPECT_LE(daysToWait(GameModels().questsModel->ResetQuestsDateTime()), 1.125);
    // 1.125 days are 27 hours, the wait from midnight until three at night on the following day.
    EXPECT_LE(daysToWait(GameModels().petLevelingModel->ResetDailyExpDate()), 1.125);
    RestartWorld();
    const Models::DungeonSavesModel& dungeons = *GameModels().dungeonSavesModel;
    // Unlike the two dates above, which the running game has to put right, these three are checked
    // after a restart.
    EXPECT_LE(daysToWait(dungeons.GetDungeonResetDateTime(MineScene)), dungeons.DungeonResetTimeSec() / Day);
    EXPECT_LE(daysToWait(GameModels().teleportToStartModel->ResetDateTime()), 1);
    EXPECT_LE(daysToWait(GameModels().dailyRewardsModel->NextRewardDate()), 1);
}

TEST_F(EnduranceTest, RandomTouchesNeverLeaveTheGameStuck) {
    PlayTheTutorial();
    // Its last lesson leaves a window open.
    RestartWorld();
    LiveALittle();
    for (const char* item : {"Wood", "Stone", "Fiber", "Meat", "Loot Box"}) Give(item, 20);
    ASSERT_FALSE(HasWindow());
    Rng dice(11);
    // One set of dice runs on through all three points, so a later point does not start the
    // sequence again. The game is stuck if it neither becomes free nor shows a window within the
    // limit of 10.
    const auto touchAtRandom = [&](const char* point) {
        for (int touch = 0; touch < 800; ++touch) {
            TouchAtRandom(dice);
            ASSERT_TRUE(RunUntil([] { return IsFree() || HasWindow(); }, 10))
                << point << ", after touch " << touch << ": " << testing::PrintToString(ui.ShownTexts());
        }
        RestartWorld();
    };
    touchAtRandom("after the tutorial");
    GoToTheMiddleOfChapter3();
    touchAtRandom("in chapter 3");
    TravelTo(*this, MineScene);
    touchAtRandom("in a dungeon");
}

class KillTest : public EngineTest {};

TEST_F(KillTest, AGameKilledWhileItSavesKeepsTheLastSaveOrTheOneBefore) {
    ShippedContent();
    Rng dice(3);
    for (int round = 0; round < 6; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t child = fork();
        if (child == 0) {
            // The child stays in the loop below until it is killed. If a save or a report fails,
            // _exit() ends it without running the exit handlers copied from the test program.
            BootWorld();
            for (Models::CoinsModel& purse = *GameModels().coinsModel;;) {
                purse.AddCoins(1);
                // The amount goes into the pipe only after its save has finished, so each number
                // read stands for a completed save.
                const int saved = purse.Coins();
                if (!Engine::Get<SaveSystem>().SaveToSlotAndWait() || write(reports[1], &saved, sizeof saved) < 0)
                    _exit(1);
            }
        }
        // The parent must give up its own writing end, or the last read loop would never see the
        // end of the data.
        close(reports[1]);
        int saved = 0;
        // Waits for the first finished save, so that there is one to keep. If the child ends
        // before that, read() returns 0.
        ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 30'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // The pipe keeps its content after the child's death. Emptying it leaves the last reported
        // amount in saved.
        while (read(reports[0], &saved, sizeof saved) > 0) {
        }
        close(reports[0]);

        BootWorld();
        // With 5 reported last, the child was working on 6: a kill before that save took effect
        // leaves 5, and one between the save and its report leaves 6. Anything less is a finished
        // save lost.
        EXPECT_THAT(GameModels().coinsModel->Coins(), testing::AnyOf(saved, saved + 1));
        Quit();
    }
}

}  // namespace
}  // namespace Veldra
