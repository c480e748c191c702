/*
 * Works the settings and developer windows as a player would, by taps and swipes, and checks the
 * effect on the renderer, the audio, the models and the shown texts. Most tests then restart the
 * world to see that a choice was saved and not just applied. The tests set device properties,
 * options and the wall clock before booting where the first launch depends on them. Choose() is
 * the shared way to pick from a dropdown, and needs the tab with that setting to be open.
 */
#include "driver/dungeon_driver.h"
#include "framework/purchases/coins_model.h"
#include "framework/scenes/scene_transition_model.h"
#include "framework/settings/quality_model.h"
#include "framework/settings/settings_models.h"
#include "items/inventory/player_inventory.h"
#include "platform/audio/audio.h"
#include "platform/character/character_locomotion.h"
#include "platform/input/input.h"
#include "platform/inventory/inventory.h"
#include "platform/render/render_settings.h"
#include "platform/ui/controls/dropdown.h"
#include "player/controls/controls_models.h"
#include "player/damage/player_damageable.h"
#include "player/death/player_death_model.h"
#include "player/leveling/leveling.h"
#include "support/engine_test.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

using testing::Contains;
using testing::IsEmpty;

class SettingsTest : public EngineTest {
protected:
    static RenderSettings& Renderer() { return Engine::Get<RenderSettings>(); }

    /// Opens a setting's list and taps the choice with that text.
    void Choose(const std::string& setting, std::string_view choice) {
        const UiDriver::Target control(setting + "/Control");
        ui.Tap(control);
        for (GameObject* row : control.object.Find("List")->Children()) {
            // Inactive rows are passed over, so only a choice that is on offer can be tapped.
            if (row->ActiveSelf() && ui.TextOf(*row) == choice) return ui.Tap(*row);
        }
        // FAIL() leaves only this function; the calling test goes on with its next line.
        FAIL() << setting << " does not offer " << choice;
    }
};

TEST_F(SettingsTest, TheFirstRunSuitsTheDeviceAndLaterRunsKeepTheChoice) {
    for (const auto& [memoryMb, preset] : {std::pair(2048, 0), {3072, 1}, {6144, 2}}) {
        // Each device gets an empty folder of its own; otherwise the second would find the choice
        // saved by the first.
        const TemporaryFolder freshInstall;
        options.dataDirectory = freshInstall.Path();
        deviceMemoryMb = memoryMb;
        deviceLanguage = "ru";
        BootWorld();
        EXPECT_EQ(Renderer().shadows, preset == 2);
        EXPECT_EQ(Renderer().targetFrameRate, 60);

        // The device now looks weaker and speaks English. The preset and the Russian label must
        // stay, as these are looked up on the first run only.
        deviceMemoryMb = 1024;
        deviceLanguage = "en";
        RestartWorld();
        EXPECT_EQ(GameModels().qualityModel->SelectedQualityConfigIndex(), preset);
        EXPECT_EQ(ui.TextOf("Experience Bar/Level"), "Ур. 1");
        // Ends the game before freshInstall goes out of scope at the end of the loop body.
        Quit();
    }
}

TEST_F(SettingsTest, EachGraphicsOptionAppliesAtOnceAndAfterARestart) {
    BootWorld();
    ui.Tap("Settings Button");
    ui.Tap("Graphics Tab");
    ui.Tap("Shadows/Control");
    // Changing a single option takes the preset to "Custom".
    EXPECT_EQ(ui.TextOf("Preset/Control"), "Custom");
    EXPECT_EQ(Renderer().resolution, Int2(1280, 720));
    Choose("Resolution", "360");
    Choose("Detail", "Low");
    Choose("Textures", "High");
    Choose("Graphics Settings/Water", "High");
    Choose("Frames", "30");
    EXPECT_THAT(ui.Audit(), IsEmpty());

    // The first pass checks the immediate effect, the second the same values after a restart.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(Renderer().shadows);
        EXPECT_EQ(Renderer().resolution, Int2(640, 360));
        EXPECT_LT(Renderer().lodBias, 1);
        EXPECT_EQ(Renderer().textureMipLimit, 0);
        EXPECT_EQ(Renderer().targetFrameRate, 30);
        EXPECT_TRUE(FindObject("Rippling Water").ActiveSelf());
        EXPECT_FALSE(FindObject("Still Water").ActiveSelf());
        RestartWorld();
    }
}

TEST_F(SettingsTest, TheResolutionIsAShareOfTheScreenTheGameStartedOn) {
    deviceScreen = {2400, 1080};
    BootWorld();
    EXPECT_EQ(GameModels().qualityModel->NativeWidth(), 2400);
    ui.Tap("Settings Button");
    ui.Tap("Graphics Tab");
    Choose("Resolution", "720");
    // 720 of 1080 lines is two thirds, and two thirds of 2400 is 1600.
    EXPECT_EQ(Renderer().resolution, Int2(1600, 720));
    // Turning the device later changes the screen, not the share.
    Engine::Get<Input>().SetScreenSize({1080, 2400});
    Choose("Resolution", "360");
    // 360 of 1080 is a third, and a third of 2400 is 800. Reckoned from the turned screen, the
    // width would come out differently.
    EXPECT_EQ(Renderer().resolution, Int2(800, 360));
}

TEST_F(SettingsTest, ARecordWithIndexesOutOfRangeFallsBack) {
    BootWorld();
    // 7, 9 and 5 lie past the end of their ranges and -3 before the beginning, so both directions
    // are covered. Each field must land on a usable value.
    GameModels().qualityModel->ApplyData(R"({"selectedQualityConfigIndex": 7, "resolutionConfigIndex": -3,
                                             "targetFrameRateIndex": 9, "waterQuality": 5})");
    EXPECT_EQ(GameModels().qualityModel->SelectedQualityConfigIndex(), 3);
    EXPECT_EQ(Renderer().resolution, Int2(3840, 2160));
    EXPECT_EQ(Renderer().targetFrameRate, 30);
    EXPECT_TRUE(FindObject("Still Water").ActiveSelf());
}

TEST_F(SettingsTest, TheGeneralTabPausesRelabelsAndKeepsItsChoices) {
    // Frames of 0.02 seconds are what makes the counter below read "FPS: 50".
    frameSeconds = 0.02;
    BootWorld();
    ui.Tap("Settings Button");
    EXPECT_EQ(Time::Scale(), 0);
    ui.Tap("Sounds/Control");
    ui.Tap("Auto Attack/Control");
    // The swipe is long enough to push the slider to its end, so the check after the restart can
    // compare with MaxSensitivity().
    ui.Swipe("Sensitivity/Control", {400, 0});
    Choose("Language", "Русский");
    EXPECT_THAT(ui.ShownTexts(), testing::IsSupersetOf({"Настройки", "Вернуться на берег", "FPS: 50"}));
    EXPECT_THAT(ui.Audit(), IsEmpty());

    RestartWorld();
    EXPECT_EQ(Engine::Get<Audio>().ListenerVolume(), 0);
    EXPECT_FALSE(GameModels().autoAttackModel->UseAutoAttack());
    EXPECT_EQ(GameModels().ControllsModel->Sensitivity(), GameModels().ControllsModel->MaxSensitivity());
    EXPECT_THAT(ui.ShownTexts(), Contains("Ур. 1"));
}

TEST_F(SettingsTest, TheTeleportToTheStartComesBackAtMidnight) {
    // Brings the clock to a minute before midnight, which is why the wait shown below starts with
    // 00:00:5.
    ShiftWallClock(14 * Hour - 60);
    BootWorld();
    const Vec3 start = GameModels().playerDeathModel->RestartPlayerPosition();
    // 20 away from the start, so only a working teleport can bring the distance under 1.
    player.PlaceAt(start + Vec3(0, 1, 20));
    ui.Tap("Settings Button");
    ui.Tap("General Settings/Teleport");
    EXPECT_LT(Distance(GameModels().playerGO->Position(), start), 1);
    // The teleport also closes the window's pause, and the next tap has to open the settings anew.
    EXPECT_EQ(Time::Scale(), 1);

    ui.Tap("Settings Button");
    EXPECT_THAT(ui.TextOf("General Settings/Teleport"), testing::StartsWith("00:00:5"));
    ui.Tap("General Settings/Teleport");
    // Takes the clock past midnight; the step then lets the label refresh.
    ShiftWallClock(60);
    Step();
    EXPECT_EQ(ui.TextOf("General Settings/Teleport"), "Return to the beach");
}

TEST_F(SettingsTest, TheTeleportToTheStartLeadsOutOfADungeonAndItsWaitIsKept) {
    BootWorld();
    TravelTo(*this, HallScene);
    ui.Tap("Settings Button");
    ui.Tap("General Settings/Teleport");
    // From a dungeon the teleport is a change of scene, so the position means nothing until the
    // world is ready. The further second lets the player come to rest on the ground.
    WaitForWorld();
    RunFor(1);
    EXPECT_EQ(GameModels().sceneTransitionModel->CurrentSceneIndex(), IslandScene);
    EXPECT_LT(Distance(GameModels().playerGO->Position(), GameModels().playerDeathModel->RestartPlayerPosition()), 3);
    EXPECT_TRUE(player.Character().Grounded());

    RestartWorld();
    ui.Tap("Settings Button");
    // The pattern fits a countdown such as 00:00:59 but not the label "Return to the beach", so
    // the wait has survived the restart.
    EXPECT_THAT(ui.TextOf("General Settings/Teleport"), testing::MatchesRegex("..:..:.."));
}

TEST_F(SettingsTest, AChangeOfLanguageRelabelsTheBuildWindowBehindTheSettings) {
    BootWorld();
    ui.Tap("Building Button");
    RunFor(0.6);
    ui.Tap("Settings Button");
    Choose("Language", "Русский");
    ui.Tap("Settings Window/Close");
    // The build window was open behind the settings during the change. Its old English label must
    // be gone as well as the Russian ones present.
    EXPECT_THAT(ui.ShownTexts(), testing::AllOf(Contains("Стройка"), Contains("Дом"), testing::Not(Contains("House"))));
}

TEST_F(SettingsTest, TheDeveloperWindowIsInDevelopmentBuildsOnlyAndItsCommandsWork) {
    options.development = false;
    BootWorld();
    EXPECT_FALSE(ui.IsShown("Developer Button"));

    options.development = true;
    // The option is changed between runs, so it takes a restart for the button to appear.
    RestartWorld();
    const int coins = GameModels().coinsModel->Coins();
    ui.Tap("Developer Button");
    for (const char* control : {"Immunity/Control", "Few Coins", "Some Experience"}) ui.Tap(control);
    ui.Swipe("Developer Window/Time/Control", {100, 0});
    EXPECT_TRUE(PlayerDamageable::OfPlayer().Immunity());
    EXPECT_EQ(GameModels().coinsModel->Coins(), coins + 100);
    EXPECT_GT(GameModels().levelingModel->PlayerLevel(), 1);
    EXPECT_GT(GameModels().dayNightCycleModel->Time(), 0.7f);

    // Each distance is measured from the stop before, so the order counts: neighbours in this list
    // must lie more than 100 apart.
    for (const char* place : {"Middle", "Ship", "Swamp", "Mine", "Temple", "Bridge", "Start"}) {
        const Vec3 before = GameModels().playerGO->Position();
        ui.Tap(*FindObject("Developer Window/Places").Find(place));
        const Vec3 arrival = GameModels().playerGO->Position();
        // A second is time enough to fall or slide. Moving less than 1 and being grounded shows
        // that the arrival point is on firm ground.
        RunFor(1);
        EXPECT_GT(Distance(arrival, before), 100) << place;
        EXPECT_LT(Distance(GameModels().playerGO->Position(), arrival), 1) << place;
        EXPECT_TRUE(player.Character().Grounded()) << place;
    }

    ui.Tap("Items Tab");
    EXPECT_THAT(ui.Audit(), IsEmpty());
    ui.Tap(*FindObject("Developer Window/Items/Item/Ten").GetComponent<Button>());
    // The tapped row is expected to be that of the first item definition. The amount is absolute,
    // so the bag must hold none of that item beforehand.
    EXPECT_EQ(PlayerInventory().MainItemCollection().GetItemAmount(*GameContent().All<ItemDefinition>().front()), 10);
}

}  // namespace
}  // namespace Veldra
