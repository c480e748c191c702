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
    constexpr Moment Moments[] = {{"dawn", "Clear", 6.4f, 75},   {"noon", "Clear", 12, 20},
                                  {"dusk", "Clear", 17.7f, 280}, {"night", "Clear", 19.6f, 75},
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

}  // namespace Veldra
