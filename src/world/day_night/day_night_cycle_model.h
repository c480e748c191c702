#pragma once

#include "platform/storage/saver.h"

namespace Veldra::Models {

struct DayNightCycleData {
    static void Describe(Schema<DayNightCycleData>& schema);

    float time = 1;
    int day = 1;
    /// When the weather changes next, as day + time.
    float changeWeatherTime = 0;
    int weatherIndex = 0;
};

/// The world's clock. It runs on game time, so it stands while the game is paused or closed.
class DayNightCycleModel : public Saved<DayNightCycleData> {
public:
    static void Describe(Schema<DayNightCycleModel>& schema);

    /// The share of the day that has passed since midnight.
    float Time() const { return data.time; }
    void SetTime(float time);
    int Day() const { return data.day; }
    void SetDay(int day);
    bool IsDayNow() const { return isDayNow; }

    float ChangeWeatherTime() const { return data.changeWeatherTime; }
    void SetChangeWeatherTime(float moment) { data.changeWeatherTime = moment; }
    int WeatherIndex() const { return data.weatherIndex; }
    void SetWeatherIndex(int index) { data.weatherIndex = index; }

    Event<> OnTimeChanged, OnDayChanged, OnIsDayNowChanged;

protected:
    void Awake() override { timeRate = 1 / dayDurationSec; }
    void Update() override;
    void Check(ContentCheck& check) const override;

private:
    void SetIsDayNow(bool isDay);

    float dayDurationSec = 1800;
    float dayStartTime = 0.25f;
    float nightStartTime = 0.75f;
    float timeRate = 0;
    bool isDayNow = false;
};

}  // namespace Veldra::Models
