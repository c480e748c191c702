/*
 * Runs the shipped content against the local providers, whose settings, orders and analytics are
 * plain files in the services folder of the data directory. Launch ends any running game, writes
 * the settings file and boots; LaunchIntoWorld goes on until the world is there. A second launch
 * in one test starts from the data that the first one left, which is how the tests check what was
 * saved.
 */
#pragma once

#include <algorithm>

#include "framework/models/models_holder.h"
#include "framework/purchases/coins_model.h"
#include "framework/tutorial_model.h"
#include "platform/services/local/local_host.h"
#include "platform/services/local/local_screen.h"
#include "platform/storage/files.h"
#include "support/engine_test.h"

namespace Veldra {

/// Plays the shipped game from its start scene, with the local providers answering as a test's settings say.
class ServicesTest : public EngineTest {
protected:
    ServicesTest() {
        frameSeconds = 0.05;
        options.development = false;
    }

    std::filesystem::path ServiceFile(const char* name) const { return DataDirectory() / "services" / name; }
    std::string ServiceText(const char* name) const { return ReadFile(ServiceFile(name)).value_or(""); }

    /// Launches, or launches again, without the intro.
    void Launch(std::string_view settings = "{}") {
        Quit();
        ASSERT_TRUE(ReplaceFile(ServiceFile("settings.json"), settings));
        const std::filesystem::path preferences = DataDirectory() / "preferences.json";
        // Preferences are written only when there are none, so launching again keeps those of the
        // run before.
        if (!exists(preferences)) ASSERT_TRUE(ReplaceFile(preferences, R"({"CutsceneFinished": 1})"));
        Boot(ShippedContent());
    }

    void LaunchIntoWorld(std::string_view settings = "{}") {
        Launch(settings);
        WaitForWorld();
        RunFor(0.5);
    }

    int TimesLogged(std::string_view part) {
        return std::ranges::count_if(LogLines(), [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    /// Runs until `part` is logged once more, and answers how long that took.
    double SecondsUntilLogged(std::string_view part, double limitSeconds = 200) {
        const double start = Time::Unscaled();
        // Lines logged earlier must not end the wait: with 2 there already, it ends at the third.
        const int before = TimesLogged(part);
        EXPECT_TRUE(RunUntil([&] { return TimesLogged(part) > before; }, limitSeconds)) << part;
        return Time::Unscaled() - start;
    }

    void TapAndSettle(const char* target) {
        ui.Tap(target);
        RunFor(0.6);
    }

    void WatchAd() {
        // The ad runs for its full rewarded time before it is closed.
        RunFor(Local::Screen::RewardedSeconds);
        TapAndSettle("Test Ad/Close");
    }

    static Local::Settings& Providers() { return Engine::Get<Local::Host>().settings; }
    static int Coins() { return GameModels().coinsModel->Coins(); }
    static void CompleteTutorial() { GameModels().TutorialModel->SetIsTutorialComplete(true); }
};

}  // namespace Veldra
