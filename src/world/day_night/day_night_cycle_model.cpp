/*
 * Advances the world's time of day with game time and tells listeners when the time, the day or
 * the change between day and night moves on. Time runs from 0 to 1, and reaching 1 starts the next
 * day at 0.
 */
#include "world/day_night/day_night_cycle_model.h"

#include "framework/models/models_holder.h"

namespace Veldra::Models {

VELDRA_MODEL(DayNightCycleModel, dayNightCycleModel);

void DayNightCycleData::Describe(Schema<DayNightCycleData>& schema) {
    schema.Field(VELDRA_MEMBER(DayNightCycleData, time));
    schema.Field(VELDRA_MEMBER(DayNightCycleData, day));
    schema.Field(VELDRA_MEMBER(DayNightCycleData, changeWeatherTime));
    schema.Field(VELDRA_MEMBER(DayNightCycleData, weatherIndex));
}

void DayNightCycleModel::Describe(Schema<DayNightCycleModel>& schema) {
    schema.Base<Saved>();
    schema.Field(VELDRA_MEMBER(DayNightCycleModel, dayDurationSec));
    schema.Field(VELDRA_MEMBER(DayNightCycleModel, dayStartTime));
    schema.Field(VELDRA_MEMBER(DayNightCycleModel, nightStartTime));
}

void DayNightCycleModel::Check(ContentCheck& check) const {
    // `Awake` divides by this length to get the rate.
    if (dayDurationSec <= 0) check.Error(*this, "dayDurationSec", "a day must last some time");
}

void DayNightCycleModel::SetTime(float time) {
    if (time == data.time) return;
    data.time = Clamp01(time);
    OnTimeChanged.Raise();
}

void DayNightCycleModel::SetDay(int day) { SetAndRaiseIfChanged(data.day, day, OnDayChanged); }

void DayNightCycleModel::SetIsDayNow(bool isDay) { SetAndRaiseIfChanged(isDayNow, isDay, OnIsDayNowChanged); }

void DayNightCycleModel::Update() {
    SetTime(data.time + timeRate * Veldra::Time::Delta());
    // `SetTime` clamps, so a step past the end lands on exactly 1. Listeners hear of 1, then of 0,
    // and only then of the new day; what the step overshot is dropped.
    if (data.time >= 1) {
        SetTime(0);
        SetDay(SaturatingAdd(data.day, 1));
    }
    SetIsDayNow(data.time > dayStartTime && data.time < nightStartTime);
}

}  // namespace Veldra::Models
