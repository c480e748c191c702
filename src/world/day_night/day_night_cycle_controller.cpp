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
    schema.Field("weatherPreset", &WeatherPresetData::weatherPreset).Required();
    schema.Field("durationDaysMin", &WeatherPresetData::durationDaysMin);
    schema.Field("durationDaysMax", &WeatherPresetData::durationDaysMax);
    schema.Field("mayRepeat", &WeatherPresetData::mayRepeat);
}

void DungeonLightData::Describe(Schema<DungeonLightData>& schema) {
    schema.Field("dungeonSceneIndex", &DungeonLightData::dungeonSceneIndex).Required();
    schema.Field("lightFromDayTime", &DungeonLightData::lightFromDayTime);
}

const DungeonLightData* DungeonLightData::OfCurrentScene(const std::vector<DungeonLightData>& entries) {
    const int scene = GameModels().sceneTransitionModel->CurrentSceneIndex();
    const auto found = std::ranges::find(entries, scene, &DungeonLightData::dungeonSceneIndex);
    return found == entries.end() ? nullptr : &*found;
}

void DayNightCycleController::Describe(Schema<DayNightCycleController>& schema) {
    schema.Link("sky", &DayNightCycleController::sky);
    schema.Field("weatherPresets", &DayNightCycleController::weatherPresets);
    schema.Field("dungeonLightDatas", &DayNightCycleController::dungeonLightDatas);
    schema.Field("dungeonWeatherPreset", &DayNightCycleController::dungeonWeatherPreset);
}

Routine DayNightCycleController::BeginOnceRestored() {
    co_await NextFrame();
    GameModels().sceneTransitionModel->OnSceneTransitionFinished.Add(this, &DayNightCycleController::CheckLight);
    FollowClock();
    CheckLight();
}

void DayNightCycleController::CheckLight() {
    Clock().OnTimeChanged.Remove(this, &DayNightCycleController::FollowClock);
    if (const DungeonLightData* dungeon = DungeonLightData::OfCurrentScene(dungeonLightDatas)) {
        sky->SetTimeOfDay(dungeon->lightFromDayTime * Sky::HoursPerDay);
        sky->ChangeWeatherInstantly(dungeonWeatherPreset);
        return;
    }
    Clock().OnTimeChanged.Add(this, &DayNightCycleController::FollowClock);
    FollowClock();
    // A dungeon's air must not follow the player out.
    if (!weatherPresets.empty()) sky->ChangeWeatherInstantly(CurrentWeather());
}

void DayNightCycleController::FollowClock() {
    sky->SetTimeOfDay(Clock().Time() * Sky::HoursPerDay);
    UpdateWeather();
}

void DayNightCycleController::UpdateWeather() {
    Models::DayNightCycleModel& clock = Clock();
    const float now = clock.Time() + static_cast<float>(clock.Day());
    if (weatherPresets.empty() || clock.ChangeWeatherTime() > now) return;

    std::vector<int> candidates;
    for (int index = 0; index < std::ssize(weatherPresets); ++index) {
        if (index != clock.WeatherIndex() || weatherPresets[index].mayRepeat) candidates.push_back(index);
    }
    if (!candidates.empty()) clock.SetWeatherIndex(Random().Pick(candidates));
    const WeatherPresetData& weather = weatherPresets[clock.WeatherIndex()];
    clock.SetChangeWeatherTime(now + Random().Range(weather.durationDaysMin, weather.durationDaysMax));
    sky->ChangeWeather(weather.weatherPreset);
}

const WeatherPreset* DayNightCycleController::CurrentWeather() const {
    const int index = Clock().WeatherIndex();
    return weatherPresets[index >= 0 && index < std::ssize(weatherPresets) ? index : 0].weatherPreset;
}

}  // namespace Veldra
