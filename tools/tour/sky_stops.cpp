#include "platform/render/sky.h"
#include "platform/terrain/terrain.h"
#include "tour/tour.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {

VELDRA_TOUR_STOP(Sky) {
    struct Moment {
        const char* name;
        const char* weather;
        float hour;
        float yaw;
    };
    constexpr Moment Moments[] = {{"dawn", "Clear", 5.9f, 75},   {"noon", "Clear", 12, 20},
                                  {"dusk", "Clear", 17.7f, 280}, {"night", "Clear", 21.5f, 75},
                                  {"rain", "Rain", 14, 60},      {"overcast", "Overcast", 10, 300},
                                  {"fog", "Fog", 8, 20}};
    tour.BootWorld();
    Tour::Find<Models::DayNightCycleModel>().SetEnabled(false);
    Sky& sky = *Sky::Instance();
    const Vec3 eye = Terrain::Active()->GroundAt({464, 0, 88}) + Axis::Up * 1.7f;
    for (const Moment& moment : Moments) {
        sky.SetTimeOfDay(moment.hour);
        sky.ChangeWeatherInstantly(GameContent().Find<WeatherPreset>(moment.weather));
        tour.LookFrom(eye, eye + FromEuler({-3, moment.yaw, 0}) * Axis::Forward);
        tour.TakePicture(fmt::format("sky_{}", moment.name));
    }
}

/// The first night of a new game as it comes, on the clock and in the weather that the game itself picks: the beach
/// where the opening lessons end, the camp fire's glow and the meadow behind must still read by moonlight.
VELDRA_TOUR_STOP(FirstNight) {
    tour.BootWorld();
    Models::DayNightCycleModel& clock = Tour::Find<Models::DayNightCycleModel>();
    const int firstDay = clock.Day();
    for (const auto& [name, time, yaw] : {std::tuple{"first-night-dusk", 0.79f, 280.0f},
                                          {"first-night-beach", 0.9f, 75.0f},
                                          {"first-night-meadow", 0.02f, 20.0f}}) {
        if (time < 0.5f) clock.SetDay(firstDay + 1);
        clock.SetTime(time);
        tour.RunFor(0.2);
        const Vec3 eye = Terrain::Active()->GroundAt({464, 0, 88}) + Axis::Up * 1.7f;
        tour.LookFrom(eye, eye + FromEuler({-3, yaw, 0}) * Axis::Forward);
        tour.TakePicture(name);
    }
}

}  // namespace Veldra
