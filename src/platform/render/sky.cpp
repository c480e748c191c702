/*
 * Works out colours, light and weather for the current hour and writes them to the render
 * settings' atmosphere. Apply starts from the clear sky that ClearAtmosphere blends from the keys,
 * then lets AddWeather grey and dim it. Several skies may exist, but only the one held in
 * SkyRegistry writes, and enabling a sky makes it that one. ChangeWeather starts a blend that
 * LateUpdate carries forward each frame, while the instant change and a new time of day apply at
 * once.
 */
#include "platform/render/sky.h"

#include "platform/render/model.h"
#include "platform/render/render_settings.h"

namespace Veldra {
namespace {

struct SkyRegistry : System {
    Ref<Sky> enabled;
};

/// Rises in the east (+X), and passes south of the zenith so that noon still has shadows.
Vec3 TowardsSun(float hour) {
    constexpr float Tilt = 32;
    // A quarter of the day gives angle 0, the sunrise. At noon the angle is a right angle, and the
    // tilt lowers the sun's height from 1 to cos(32°), about 0.85.
    const float angle = (hour / Sky::HoursPerDay - 0.25f) * 2 * Pi;
    return AngleAxis(-Tilt, Axis::Right) * Vec3(std::cos(angle), std::sin(angle), 0);
}

/// Keeps its brightness, times `brightness`, and loses its hue to a cool grey.
Color Greyed(Color color, float gloom, float brightness) {
    // The weights add up to 1, so a neutral colour keeps its value. As the grey is only blended in
    // by gloom, `brightness` has no effect when gloom is 0.
    const float grey = glm::dot(color.Rgb(), Vec3(0.3f, 0.55f, 0.15f)) * brightness;
    return Lerp(color, Color{grey * 0.94f, grey, grey * 1.07f}, gloom);
}

void AddWeather(Atmosphere& air, const Weather& weather) {
    const float gloom = weather.gloom;
    const float darkness = 1 - 0.22f * weather.rain;
    // Must come first: the sun's glow, the zenith and the clouds below are all drawn towards the
    // horizon already greyed.
    air.horizon = Greyed(air.horizon, gloom, 0.88f * darkness);
    air.sunGlow = Lerp(air.sunGlow, air.horizon, gloom);
    air.zenith = Lerp(air.zenith, air.horizon * 0.8f, gloom);
    air.cloudLight = Lerp(air.cloudLight, air.horizon * 1.05f, gloom);
    air.cloudShade = Lerp(air.cloudShade, air.horizon * 0.66f, gloom);
    // Reads the light before the next line dims it. In full gloom a quarter of it returns as
    // ambient light, while 12 percent stays direct.
    air.ambientSky = Greyed(air.ambientSky, gloom * 0.7f, darkness) + air.light * (0.25f * gloom);
    air.light = air.light * (1 - 0.88f * gloom);
    // Sun, moon and stars are unaffected up to a gloom of 0.2 and gone from 0.75.
    const float clearness = 1 - SmoothStep(0.2f, 0.75f, gloom);
    air.sunVisibility *= clearness;
    air.moonVisibility *= clearness;
    air.starVisibility *= clearness;
    air.cloudCover = weather.cloudCover;
    air.rain = weather.rain;
    air.fogDensity = weather.fogDensity;
    air.wind = weather.wind;
}

}  // namespace

VELDRA_ASSET(WeatherPreset, "weatherPresets", "weather preset");
VELDRA_TYPE(Sky);

Weather Weather::Between(const Weather& from, const Weather& to, float t) {
    // Values are given by position, so their order must follow the members of Weather.
    return {Lerp(from.cloudCover, to.cloudCover, t), Lerp(from.gloom, to.gloom, t), Lerp(from.rain, to.rain, t),
            Lerp(from.fogDensity, to.fogDensity, t), Lerp(from.wind, to.wind, t)};
}

void WeatherPreset::Describe(Schema<WeatherPreset>& schema) {
    schema.Field(VELDRA_MEMBER(Weather, cloudCover));
    schema.Field(VELDRA_MEMBER(Weather, gloom));
    schema.Field(VELDRA_MEMBER(Weather, rain));
    schema.Field(VELDRA_MEMBER(Weather, fogDensity));
    schema.Field(VELDRA_MEMBER(Weather, wind));
}

void SkyKey::Describe(Schema<SkyKey>& schema) {
    // The keys are searched and blended by hour, so one without it would have no place in the day.
    schema.Field(VELDRA_MEMBER(SkyKey, hour)).Required();
    schema.Field(VELDRA_MEMBER(SkyKey, zenith));
    schema.Field(VELDRA_MEMBER(SkyKey, horizon));
    schema.Field(VELDRA_MEMBER(SkyKey, sunGlow));
    schema.Field(VELDRA_MEMBER(SkyKey, light));
    schema.Field(VELDRA_MEMBER(SkyKey, ambientSky));
    schema.Field(VELDRA_MEMBER(SkyKey, ambientGround));
    schema.Field(VELDRA_MEMBER(SkyKey, cloudLight));
    schema.Field(VELDRA_MEMBER(SkyKey, cloudShade));
}

void Sky::Describe(Schema<Sky>& schema) {
    schema.Field(VELDRA_MEMBER(Sky, keys));
    schema.Field(VELDRA_MEMBER(Sky, cloud));
    schema.Field(VELDRA_MEMBER(Sky, weather));
    schema.Field(VELDRA_MEMBER(Sky, hour));
    schema.Field(VELDRA_MEMBER(Sky, transitionTime));
}

Sky* Sky::Instance() { return Engine::Get<SkyRegistry>().enabled; }

void Sky::OnEnable() {
    // Must precede Apply, which does nothing for a sky that is not registered.
    Engine::Get<SkyRegistry>().enabled = this;
    Apply();
}

void Sky::OnDisable() {
    // A sky that another has replaced must not clear the other's atmosphere.
    if (Instance() != this) return;
    Engine::Get<SkyRegistry>().enabled = nullptr;
    Engine::Get<RenderSettings>().atmosphere = {};
}

void Sky::LateUpdate() {
    if (transition >= 1) return;
    // Without a positive transition time the change completes at once, which also avoids dividing
    // by zero. The last step still calls Apply, so the final weather is shown.
    transition = transitionTime > 0 ? transition + Time::Delta() / transitionTime : 1;
    Apply();
}

void Sky::SetTimeOfDay(float hours) {
    hour = Repeat(hours, HoursPerDay);
    Apply();
}

void Sky::ChangeWeather(const WeatherPreset* preset) {
    // Taken before the fields below change, so that a change in the middle of a transition starts
    // from the blend then showing and does not jump.
    leaving = WeatherNow();
    weather = preset;
    transition = 0;
}

void Sky::ChangeWeatherInstantly(const WeatherPreset* preset) {
    weather = preset;
    // At 1 the weather being left has no weight, so `leaving` need not be updated.
    transition = 1;
    Apply();
}

Weather Sky::WeatherNow() const {
    // Without a preset the target is a default Weather.
    return Weather::Between(leaving, weather ? Weather(*weather) : Weather(), SmoothStep(0, 1, transition));
}

Atmosphere Sky::ClearAtmosphere() const {
    constexpr float LowestLight = 0.22f;
    Atmosphere air;
    // Also keeps the remainders below from dividing by zero.
    if (keys.empty()) return air;
    // Finds the first key later than the hour, so the keys must be sorted by hour. The day wraps
    // round: with keys at 6, 12 and 20, hour 23 lies between 20 and 6, and on a 24-hour day t is 3
    // / 10.
    const size_t next = std::ranges::upper_bound(keys, hour, {}, &SkyKey::hour) - keys.begin();
    const SkyKey &from = keys[(next + keys.size() - 1) % keys.size()], &to = keys[next % keys.size()];
    const float t = InverseLerp(0, Repeat(to.hour - from.hour, HoursPerDay), Repeat(hour - from.hour, HoursPerDay));
    const auto now = [&](Color SkyKey::* color) { return Lerp(from.*color, to.*color, t); };
    air.zenith = now(&SkyKey::zenith);
    air.horizon = now(&SkyKey::horizon);
    air.sunGlow = now(&SkyKey::sunGlow);
    air.ambientSky = now(&SkyKey::ambientSky);
    air.ambientGround = now(&SkyKey::ambientGround);
    air.cloudLight = now(&SkyKey::cloudLight);
    air.cloudShade = now(&SkyKey::cloudShade);
    air.cloud = cloud;

    air.towardsSun = TowardsSun(hour);
    const float height = air.towardsSun.y;
    // The light passes from the sun to the moon at dusk, and is out while it does.
    constexpr float Handover = -0.06f, HandoverWidth = 0.08f;
    // The moon stands opposite the sun. The direction jumps at the handover, which goes unseen
    // because the light is 0 there and full again only at heights of 0.02 and -0.14.
    const Vec3 source = height > Handover ? air.towardsSun : -air.towardsSun;
    // Keeps the light from coming in too flat, which would stretch shadows without end. Only the
    // light is raised, not the visible sun.
    air.towardsLight = Normalized(Vec3(source.x, std::max(source.y, LowestLight), source.z));
    air.light = now(&SkyKey::light) * SmoothStep(0, HandoverWidth, std::abs(height - Handover));
    air.sunVisibility = SmoothStep(-0.08f, -0.02f, height);
    air.moonVisibility = SmoothStep(0.02f, 0.15f, -height);
    air.starVisibility = SmoothStep(0.05f, 0.25f, -height);
    return air;
}

void Sky::Apply() const {
    if (Instance() != this) return;
    Atmosphere& air = Engine::Get<RenderSettings>().atmosphere;
    // Starts afresh each time, since AddWeather scales what it finds and would darken an earlier
    // result again and again.
    air = ClearAtmosphere();
    AddWeather(air, WeatherNow());
}

}  // namespace Veldra
