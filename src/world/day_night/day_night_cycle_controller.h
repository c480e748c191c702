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

    /// Once the storm is broken, the weather is only ever one of the calm presets; a change turns the weather now.
    void SetIsCalm(bool value);

protected:
    void Start() override { StartRoutine(BeginOnceRestored()); }

private:
    Routine BeginOnceRestored();
    void CheckLight();
    void FollowClock();
    void UpdateWeather();
    const WeatherPreset* CurrentWeather() const;
    const std::vector<WeatherPresetData>& Presets() const;

    Ref<Sky> sky;
    std::vector<WeatherPresetData> weatherPresets;
    /// None keeps the usual weather when calm.
    std::vector<WeatherPresetData> calmWeatherPresets;
    bool isCalm = false;
    bool isInDungeon = false;
    std::vector<DungeonLightData> dungeonLightDatas;
    const WeatherPreset* dungeonWeatherPreset = nullptr;
};

}  // namespace Veldra
