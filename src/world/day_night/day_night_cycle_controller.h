#pragma once

#include "platform/render/sky.h"

namespace Veldra {

/// A kind of weather and how long it lasts.
struct WeatherPresetData {
    static void Describe(Schema<WeatherPresetData>& schema);

    const WeatherPreset* weatherPreset = nullptr;
    float durationDaysMin = 0.1f;
    float durationDaysMax = 0.2f;
    bool mayRepeat = true;
};

/// A scene whose light stays at one time of day.
struct DungeonLightData {
    static void Describe(Schema<DungeonLightData>& schema);
    /// The entry of the current world scene, or none.
    static const DungeonLightData* OfCurrentScene(const std::vector<DungeonLightData>& entries);

    int dungeonSceneIndex = 0;
    float lightFromDayTime = 0;
};

/// Makes the sky follow the world's clock, and picks the weather.
class DayNightCycleController : public Component {
public:
    static void Describe(Schema<DayNightCycleController>& schema);

protected:
    void Start() override { StartRoutine(BeginOnceRestored()); }

private:
    Routine BeginOnceRestored();
    void CheckLight();
    void FollowClock();
    void UpdateWeather();
    const WeatherPreset* CurrentWeather() const;

    Ref<Sky> sky;
    std::vector<WeatherPresetData> weatherPresets;
    std::vector<DungeonLightData> dungeonLightDatas;
    const WeatherPreset* dungeonWeatherPreset = nullptr;
};

}  // namespace Veldra
