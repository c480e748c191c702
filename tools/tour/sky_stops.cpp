#include "platform/render/sky.h"
#include "platform/terrain/terrain.h"
#include "tour/tour.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {

VELDRA_TOUR_STOP(Sky) {
    struct Moment {
        const char* name;
        float hour;
        const char* weather;
        float yaw;
    };
    constexpr Moment Moments[] = {{"dawn", 6.4f, "Clear", 75},   {"noon", 12, "Clear", 20},
                                  {"dusk", 17.7f, "Clear", 280}, {"night", 19.6f, "Clear", 75},
                                  {"rain", 14, "Rain", 60},      {"overcast", 10, "Overcast", 300},
                                  {"fog", 8, "Fog", 20}};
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
