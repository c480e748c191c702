/*
 * Checks the clock, the sky and the weather in a tiny JSON world whose day lasts 10 seconds, so
 * one second is 2.4 hours. BootWithWeather builds that world around the given preset lists, and
 * ArriveIn plays the end of a scene change, with scene 5 as the dungeon. Tests then let time run
 * or set the clock and read the results from Sky and RenderSettings. The last test boots the real
 * world instead, to measure its pace.
 */
#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "platform/render/render_settings.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"
#include "world/day_night/day_night_cycle_controller.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

class DayNightTest : public EngineTest {
protected:
    // Both arguments are JSON arrays pasted into the scene text as they are, and they may name
    // only the presets Dry, Wet and Cave defined here. The dungeon's light time of 0.125 is 3
    // o'clock, as 0.125 * 24 = 3.
    void BootWithWeather(std::string_view presets, std::string_view calmPresets = "[]") {
        BootFixture(R"({"weatherPresets": [{"name": "Dry"}, {"name": "Wet", "rain": 1}, {"name": "Cave"}],
            "templates": [{"name": "Own Light", "children": [{"name": "Sun"}, {"name": "Moon"}], "DayNightCycle": {
              "fakeSun": "Sun", "moon": "Moon", "lightIntensity": [0, 1, 0],
              "dungeonLightDatas": [{"dungeonSceneIndex": 5, "lightFromDayTime": 0.125}]}}],
            "scenes": [{"name": "Main", "buildIndex": 0, "children": [
              {"name": "Models", "ModelsHolder": {}, "SceneTransitionModel": {}, "DayNightCycleModel": {"dayDurationSec": 10}},
              {"name": "Sky", "Sky": {"transitionTime": 1}, "DayNightCycleController": {"dungeonWeatherPreset": "Cave",
                "dungeonLightDatas": [{"dungeonSceneIndex": 5, "lightFromDayTime": 0.125}], "weatherPresets": )" +
                    std::string(presets) + R"(, "calmWeatherPresets": )" + std::string(calmPresets) + "}}]}]}");
        Step(3);
    }

    static Models::DayNightCycleModel& Clock() { return *GameModels().dayNightCycleModel; }
    static std::string WeatherName() { return Sky::Instance()->CurrentWeather()->Name(); }
    static void ArriveIn(int scene) {
        // The index is set first, so whoever reacts to the finished transition already reads the
        // new scene.
        GameModels().sceneTransitionModel->SetCurrentSceneIndex(scene);
        GameModels().sceneTransitionModel->SceneTransitionFinished();
    }
};

TEST_F(DayNightTest, TheClockRunsThroughDayAndNightAndStandsWhilePaused) {
    BootWithWeather("[]");
    EXPECT_EQ(Clock().Day(), 2);
    EXPECT_FALSE(Clock().IsDayNow());
    // Half of the 10 second day, which takes the clock from about midnight to about noon.
    RunFor(5);
    EXPECT_TRUE(Clock().IsDayNow());
    EXPECT_NEAR(Sky::Instance()->TimeOfDay(), 12, 0.2);

    Time::SetScale(0);
    // Both limits belong to the night: 0.25 is still night, 0.26 is day and 0.75 is night again.
    // With the time scale at 0 the clock can't drift off these values during the wait.
    for (const auto& [time, isDay] : {std::pair{0.25f, false}, {0.26f, true}, {0.75f, false}}) {
        Clock().SetTime(time);
        RunFor(1);
        EXPECT_EQ(Clock().IsDayNow(), isDay) << time;
    }
    Clock().SetTime(1.5f);
    Step();
    // Running over the end of a day starts the next one at 0; the extra 0.5 is dropped.
    EXPECT_EQ(Clock().Time(), 0);
    EXPECT_EQ(Clock().Day(), 3);
}

TEST_F(DayNightTest, WeatherThatMayNotRepeatGlidesToTheOtherWhenItsTimeIsUp) {
    BootWithWeather(R"([{"weatherPreset": "Dry", "mayRepeat": false},
                        {"weatherPreset": "Wet", "mayRepeat": false, "durationDaysMin": 0.3, "durationDaysMax": 0.3}])");
    const Atmosphere& air = Engine::Get<RenderSettings>().atmosphere;
    EXPECT_EQ(air.rain, 1);
    // Wet lasts 0.3 days, or 3 seconds, and the glide takes 1 second. At 3.5 seconds it is about
    // half done, so rain is near 0.5 while the name is already Dry.
    RunFor(3.5);
    EXPECT_EQ(WeatherName(), "Dry");
    EXPECT_NEAR(air.rain, 0.5, 0.2);
}

TEST_F(DayNightTest, ADungeonHoldsTheLightAndGivesTheOnlyWeatherBack) {
    BootWithWeather(R"([{"weatherPreset": "Wet", "mayRepeat": false, "durationDaysMin": 5, "durationDaysMax": 5}])");
    ArriveIn(5);
    RunFor(5);
    EXPECT_EQ(Sky::Instance()->TimeOfDay(), 3);
    EXPECT_EQ(WeatherName(), "Cave");
    ArriveIn(2);
    // The clock went on behind the held light: 5 seconds are half a day, so it is noon outside.
    EXPECT_NEAR(Sky::Instance()->TimeOfDay(), 12, 0.2);
    // Wet is the only preset and may not repeat, yet it has to return after the Cave weather.
    EXPECT_EQ(WeatherName(), "Wet");
}

TEST_F(DayNightTest, CalmWeatherTakesOverAtOnceButWaitsForTheWayOutOfADungeon) {
    // Five days are 50 seconds, longer than the waits in this test, so each change comes from
    // SetIsCalm or a scene change and not from a weather running out.
    BootWithWeather(R"([{"weatherPreset": "Wet", "durationDaysMin": 5, "durationDaysMax": 5}])",
                    R"([{"weatherPreset": "Dry", "durationDaysMin": 5, "durationDaysMax": 5}])");
    auto& cycle = *Engine::Get<Scenes>().FindComponents<DayNightCycleController>().front();
    EXPECT_EQ(WeatherName(), "Wet");
    cycle.SetIsCalm(true);
    EXPECT_EQ(WeatherName(), "Dry");
    RunFor(20);
    EXPECT_EQ(WeatherName(), "Dry") << "the calm list is the only one now";

    cycle.SetIsCalm(false);
    EXPECT_EQ(WeatherName(), "Wet");
    ArriveIn(5);
    cycle.SetIsCalm(true);
    RunFor(1);
    EXPECT_EQ(WeatherName(), "Cave");
    ArriveIn(2);
    EXPECT_EQ(WeatherName(), "Dry");
}

TEST_F(DayNightTest, ASceneCanLightItselfFromCurvesUntilItGoes) {
    BootWithWeather("[]");
    GameObject& light = Spawn("Own Light");
    const std::optional<Atmosphere>& air = Engine::Get<RenderSettings>().sceneAtmosphere;
    Clock().SetTime(0.5f);
    EXPECT_EQ(air.value().light.r, 1);
    EXPECT_NEAR(air.value().towardsLight.y, 1, 1e-4);
    EXPECT_FALSE(light.Find("Moon")->ActiveSelf());
    ArriveIn(5);
    RunFor(1);
    // The intensity curve rises from 0 at midnight to 1 at noon, so the dungeon's 0.125 gives
    // 0.125 / 0.5 = 0.25.
    EXPECT_EQ(air.value().light.r, 0.25f);
    EXPECT_TRUE(light.Find("Moon")->ActiveSelf());
    ArriveIn(2);
    light.SetActive(false);
    Step();
    EXPECT_FALSE(air);
}

TEST_F(DayNightTest, ANewGameHasItsFirstNightWellAfterTheOpeningLessons) {
    BootWorld();
    const float start = Clock().Time();
    EXPECT_TRUE(Clock().IsDayNow());
    RunFor(30);
    // Measures the real pace instead of reading a setting. For instance, a start of 0.3 and 0.0003
    // a second would give 0.45 / 0.0003 / 60 = 25 minutes to night.
    const float perSecond = (Clock().Time() - start) / 30;
    ASSERT_GT(perSecond, 0);
    // The opening lessons take a newcomer a quarter of an hour or so; dusk comes after them.
    const float minutesToNight = (0.75f - start) / perSecond / 60;
    EXPECT_GT(minutesToNight, 20);
    EXPECT_LT(minutesToNight, 30);
}

}  // namespace
}  // namespace Veldra
