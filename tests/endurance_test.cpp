// What the shipped game must live through: damaged saves, kills, wild clocks and wild fingers.

#include <csignal>
#include <regex>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

#include "driver/building_driver.h"
#include "driver/dungeon_driver.h"
#include "framework/purchases/coins_model.h"
#include "framework/views/views_system.h"
#include "platform/building/build_manager.h"
#include "platform/building/piece.h"
#include "platform/character/player_input.h"
#include "platform/core/random.h"
#include "platform/storage/save_system.h"
#include "platform/storage/saver.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/rect_transform.h"
#include "support/items_fixture.h"

namespace Veldra {
namespace {

using Records = std::map<std::string, std::string>;

class EnduranceTest : public ItemsFixture {
protected:
    /// Gives most records something to hold.
    void LiveALittle() {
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

    static bool IsFree() {
        return Time::Scale() > 0 && GameModels().playerGO->GetComponent<PlayerInput>()->IsGameplayInputEnabled();
    }

    static bool HasWindow() {
        using enum Views::LayerID;
        const auto hasButton = [](Views::LayerID layer) {
            return GameViews().Layers().at(layer)->GetComponentInChildren<Button>() != nullptr;
        };
        return std::ranges::any_of(std::array{Window, OverWindow, Popup, OverPopup}, hasButton) ||
               UiDriver::IsShown("Service Dialog") || UiDriver::IsShown("Test Ad");
    }

    /// Taps whichever shown button the dice pick, or drags over the screen.
    void TouchAtRandom(Rng& dice) {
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

struct Damage {
    const char* name;
    const char* pattern;
    const char* replacement;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

class DamagedRecordsTest : public EnduranceTest, public testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordsTest, TheGameStartsPlaysAndSavesAgain) {
    LiveALittle();
    const std::regex pattern(GetParam().pattern);
    for (Saver* saver : Savers()) {
        const std::string key = saver->Key();
        // The list of placed objects stays, so that their own damaged records are read too.
        if (key == "WorldObjectsModel") continue;
        const std::string damaged = std::regex_replace(saver->RecordData(), pattern, GetParam().replacement);
        saver->SetKey(key);
        Engine::Get<SaveSystem>().Game().SetData(key, saver->Owner().SceneIndex(), damaged);
    }
    RestartWorld(Hour);
    RunFor(2);
    EXPECT_EQ(BuildManager::Instance->PlacedPieces().size(), 2u);
    EXPECT_LT(glm::length(GameModels().playerGO->Position()), 3000);
    Rng dice(7);
    for (int touch = 0; touch < 60; ++touch) TouchAtRandom(dice);
    EXPECT_TRUE(Engine::Get<SaveSystem>().SaveToSlotAndWait());
    TakeErrors();
}

constexpr const char* Number = R"(([:,\[])-?[0-9][0-9.e+-]*)";
INSTANTIATE_TEST_SUITE_P(, DamagedRecordsTest,
                         testing::Values(Damage{"CutShort", ".{3}$", ""}, Damage{"WrongTypes", Number, "$01\"x\""},
                                         Damage{"Large", Number, "$012147483647"},
                                         Damage{"Negative", Number, "$01-2147483648"},
                                         Damage{"Huge", Number, "$013e38"}, Damage{"UnknownIDs", Number, "$01987"},
                                         Damage{"NotANumber", Number, "$01NaN"}),
                         testing::PrintToStringParamName());

TEST_F(EnduranceTest, AReloadedGameHoldsTheSameRecords) {
    LiveALittle();
    const Records before = CurrentRecords();
    RestartWorld();
    // These count the frames that loading takes.
    const std::set<std::string> clocks = {"CraftMachine1", "DayNightCycleModel"};
    for (const auto& [key, record] : CurrentRecords()) {
        if (!clocks.contains(key)) EXPECT_EQ(record, before.at(key)) << key;
    }
}

TEST_F(EnduranceTest, ClockJumpsAndAVeryLongFrameDoNoHarm) {
    LiveALittle();
    for (const double jump : {365 * Day, -730 * Day, Hour}) {
        ShiftWallClock(jump);
        RunFor(1.5);
        RestartWorld(-jump / 2);
    }
    const Vec3 place = GameModels().playerGO->Position();
    const double usualFrame = std::exchange(frameSeconds, 10);
    Step();
    frameSeconds = usualFrame;
    RunFor(0.5);
    EXPECT_LT(Distance(GameModels().playerGO->Position(), place), 0.2f);
    EXPECT_EQ(InBag("Berries"), 5);
    EXPECT_EQ(HeldName(), "Axe Stone");
}

TEST_F(EnduranceTest, RandomTouchesNeverLeaveTheGameStuck) {
    LiveALittle();
    for (const char* item : {"Wood", "Stone", "Fiber", "Meat", "Loot Box"}) Give(item, 20);
    ASSERT_FALSE(HasWindow());
    Rng dice(11);
    for (const WorldScene scene : {IslandScene, MineScene}) {
        if (scene != IslandScene) TravelTo(*this, scene);
        for (int touch = 0; touch < 1200; ++touch) {
            TouchAtRandom(dice);
            ASSERT_TRUE(RunUntil([] { return IsFree() || HasWindow(); }, 10))
                << "after touch " << touch << ": " << testing::PrintToString(ui.ShownTexts());
        }
        RestartWorld();
    }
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
            BootWorld();
            for (Models::CoinsModel& purse = *GameModels().coinsModel;;) {
                purse.AddCoins(1);
                const int saved = purse.Coins();
                if (!Engine::Get<SaveSystem>().SaveToSlotAndWait() || write(reports[1], &saved, sizeof saved) < 0)
                    _exit(1);
            }
        }
        close(reports[1]);
        int saved = 0;
        ASSERT_GT(read(reports[0], &saved, sizeof saved), 0);
        std::this_thread::sleep_for(std::chrono::microseconds(dice.Range(0, 30'000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(reports[0], &saved, sizeof saved) > 0) {
        }
        close(reports[0]);

        BootWorld();
        EXPECT_THAT(GameModels().coinsModel->Coins(), testing::AnyOf(saved, saved + 1));
        Quit();
    }
}

}  // namespace
}  // namespace Veldra
