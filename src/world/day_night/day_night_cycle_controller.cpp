/*
 * Drives the sky from the world's clock and chooses the weather from lists of presets. Outside
 * dungeons, each change of the clock moves the sky and tests whether the weather is due to turn;
 * in a listed dungeon the clock is unsubscribed, and the sky keeps a fixed hour and one preset.
 * `CheckLight` switches between the two after each scene transition. The weather's index and the
 * moment of its next change live in the clock model, so they are saved with the time.
 */
#include "world/day_night/day_night_cycle_controller.h"

#include "framework/models/models_holder.h"
#include "framework/scenes/scene_transition_model.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

Models::DayNightCycleModel& Clock() { return *GameModels().dayNightCycleModel; }

}  // namespace

VELDRA_TYPE(DayNightCycleController);

void WeatherPresetData::Describe(Schema<WeatherPresetData>& schema) {
    schema.Field(VELDRA_MEMBER(WeatherPresetData, weatherPreset)).Required();
    schema.Field(VELDRA_MEMBER(WeatherPresetData, durationDaysMin));
    schema.Field(VELDRA_MEMBER(WeatherPresetData, durationDaysMax));
    schema.Field(VELDRA_MEMBER(WeatherPresetData, mayRepeat));
}

void DungeonLightData::Describe(Schema<DungeonLightData>& schema) {
    schema.Field(VELDRA_MEMBER(DungeonLightData, dungeonSceneIndex)).Required();
    schema.Field(VELDRA_MEMBER(DungeonLightData, lightFromDayTime));
}

const DungeonLightData* DungeonLightData::OfCurrentScene(const std::vector<DungeonLightData>& entries) {
    const int scene = GameModels().sceneTransitionModel->CurrentSceneIndex();
    // The first entry for a scene wins. The result points into `entries`, so it holds only while
    // that list stays unchanged.
    const auto found = std::ranges::find(entries, scene, &DungeonLightData::dungeonSceneIndex);
    return found == entries.end() ? nullptr : &*found;
}

void DayNightCycleController::Describe(Schema<DayNightCycleController>& schema) {
    schema.Link(VELDRA_MEMBER(DayNightCycleController, sky));
    schema.Field(VELDRA_MEMBER(DayNightCycleController, weatherPresets));
    schema.Field(VELDRA_MEMBER(DayNightCycleController, calmWeatherPresets));
    schema.Method(VELDRA_MEMBER(DayNightCycleController, SetIsCalm));
    schema.Field(VELDRA_MEMBER(DayNightCycleController, dungeonLightDatas));
    schema.Field(VELDRA_MEMBER(DayNightCycleController, dungeonWeatherPreset));
}

Routine DayNightCycleController::BeginOnceRestored() {
    co_await NextFrame();
    GameModels().sceneTransitionModel->OnSceneTransitionFinished.Add(this, &DayNightCycleController::CheckLight);
    // Comes first, so that weather that is due gets picked even if `CheckLight` then finds a
    // dungeon.
    FollowClock();
    CheckLight();
}

void DayNightCycleController::SetIsCalm(bool value) {
    if (std::exchange(isCalm, value) == value || calmWeatherPresets.empty()) return;
    // The other list's weather ends now; in a dungeon, the change waits for the way out.
    Models::DayNightCycleModel& clock = Clock();
    // An index of -1 matches no preset, so the whole new list can be picked from, and a change
    // time of 0 is already due.
    clock.SetWeatherIndex(-1);
    clock.SetChangeWeatherTime(0);
    if (sky && !isInDungeon) UpdateWeather();
}

void DayNightCycleController::CheckLight() {
    Clock().OnTimeChanged.Remove(this, &DayNightCycleController::FollowClock);
    const DungeonLightData* dungeon = DungeonLightData::OfCurrentScene(dungeonLightDatas);
    isInDungeon = dungeon != nullptr;
    if (dungeon) {
        sky->SetTimeOfDay(dungeon->lightFromDayTime * Sky::HoursPerDay);
        sky->ChangeWeatherInstantly(dungeonWeatherPreset);
        return;
    }
    Clock().OnTimeChanged.Add(this, &DayNightCycleController::FollowClock);
    // Runs before the instant change below, since it may pick a new index, which `CurrentWeather`
    // then reads.
    FollowClock();
    // A dungeon's air must not follow the player out.
    if (!Presets().empty()) sky->ChangeWeatherInstantly(CurrentWeather());
}

void DayNightCycleController::FollowClock() {
    sky->SetTimeOfDay(Clock().Time() * Sky::HoursPerDay);
    UpdateWeather();
}

void DayNightCycleController::UpdateWeather() {
    const std::vector<WeatherPresetData>& presets = Presets();
    Models::DayNightCycleModel& clock = Clock();
    // Day and time make one number: day 3 at noon is 3.5. Weather that lasts 0.1 to 0.2 days from
    // then changes next between 3.6 and 3.7.
    const float now = clock.Time() + static_cast<float>(clock.Day());
    if (presets.empty() || clock.ChangeWeatherTime() > now) return;

    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(presets); ++index) {
        if (index != clock.WeatherIndex() || presets[index].mayRepeat) candidates.push_back(index);
    }
    // No candidate is left only when the sole preset is the current one and may not repeat. Its
    // index is then in range, and it gets another term.
    if (!candidates.empty()) clock.SetWeatherIndex(Random().Pick(candidates));
    const WeatherPresetData& weather = presets[clock.WeatherIndex()];
    clock.SetChangeWeatherTime(now + Random().Range(weather.durationDaysMin, weather.durationDaysMax));
    sky->ChangeWeather(weather.weatherPreset);
}

const WeatherPreset* DayNightCycleController::CurrentWeather() const {
    const std::vector<WeatherPresetData>& presets = Presets();
    const int index = Clock().WeatherIndex();
    // An index outside the list in use, such as -1, falls back to the first preset. The list must
    // not be empty, which `CheckLight` tests before the call.
    return presets[index >= 0 && index < std::ssize(presets) ? index : 0].weatherPreset;
}

const std::vector<WeatherPresetData>& DayNightCycleController::Presets() const {
    return isCalm && !calmWeatherPresets.empty() ? calmWeatherPresets : weatherPresets;
}

}  // namespace Veldra
