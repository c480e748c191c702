#pragma once

#include "platform/content/content.h"
#include "platform/render/atmosphere.h"
#include "platform/scene/component.h"

namespace Veldra {

/// What the weather does to the sky. All but the fog and the wind run from 0 to 1.
struct Weather {
    float cloudCover = 0.3f;
    /// How far the sun is hidden and colours turn grey.
    float gloom = 0;
    float rain = 0;
    float fogDensity = Atmosphere().fogDensity;
    float wind = 1;

    static Weather Between(const Weather& from, const Weather& to, float t);
};

struct WeatherPreset : Asset, Weather {
    static void Describe(Schema<WeatherPreset>& schema);
};

/// The colours of a clear sky at one hour.
struct SkyKey {
    static void Describe(Schema<SkyKey>& schema);

    float hour = 0;
    Color zenith, horizon, sunGlow, light, ambientSky, ambientGround, cloudLight, cloudShade;
};

/// The sky and its weather: works out the world's light and air from the hour. There is one in the game.
class Sky : public Component {
public:
    static constexpr float HoursPerDay = 24;

    static void Describe(Schema<Sky>& schema);

    /// The enabled sky, or none.
    static Sky* Instance();

    float TimeOfDay() const { return hour; }
    /// From 0 to 24. The sun is up from 6 to 18.
    void SetTimeOfDay(float hours);
    const WeatherPreset* CurrentWeather() const { return weather; }
    /// Glides to the weather over `transitionTime` seconds of game time.
    void ChangeWeather(const WeatherPreset* preset);
    void ChangeWeatherInstantly(const WeatherPreset* preset);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Weather WeatherNow() const;
    Atmosphere ClearAtmosphere() const;
    void Apply() const;

    /// In the order of their hours.
    std::vector<SkyKey> keys;
    const Model* cloud = nullptr;
    const WeatherPreset* weather = nullptr;
    float hour = 10;
    float transitionTime = 20;

    Weather leaving;
    float transition = 1;
};

}  // namespace Veldra
