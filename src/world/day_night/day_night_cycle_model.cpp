#include "world/day_night/day_night_cycle_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(DayNightCycleModel, dayNightCycleModel);

void DayNightCycleData::Describe(Schema<DayNightCycleData>& schema) {
    schema.Field("time", &DayNightCycleData::time);
    schema.Field("day", &DayNightCycleData::day);
    schema.Field("changeWeatherTime", &DayNightCycleData::changeWeatherTime);
    schema.Field("weatherIndex", &DayNightCycleData::weatherIndex);
}

void DayNightCycleModel::Describe(Schema<DayNightCycleModel>& schema) {
    schema.Base<Saved>();
    schema.Field("dayDurationSec", &DayNightCycleModel::dayDurationSec);
    schema.Field("dayStartTime", &DayNightCycleModel::dayStartTime);
    schema.Field("nightStartTime", &DayNightCycleModel::nightStartTime);
}

void DayNightCycleModel::Check(ContentCheck& check) const {
    if (dayDurationSec <= 0) check.Error(*this, "dayDurationSec", "a day must last some time");
}

void DayNightCycleModel::SetTime(float time) {
    if (time == data.time) return;
    data.time = Clamp01(time);
    OnTimeChanged.Raise();
}

void DayNightCycleModel::SetDay(int day) {
    if (std::exchange(data.day, day) != day) OnDayChanged.Raise();
}

void DayNightCycleModel::SetIsDayNow(bool isDay) {
    if (std::exchange(isDayNow, isDay) != isDay) OnIsDayNowChanged.Raise();
}

void DayNightCycleModel::Update() {
    SetTime(data.time + timeRate * Veldra::Time::Delta());
    if (data.time >= 1) {
        SetTime(0);
        SetDay(SaturatingAdd(data.day, 1));
    }
    SetIsDayNow(data.time > dayStartTime && data.time < nightStartTime);
}

}  // namespace Veldra::Models
