#pragma once

#include "platform/storage/saver.h"

namespace Veldra::Models {

struct SleepingData {
    static void Describe(Schema<SleepingData>& schema);

    /// -1: never.
    int lastSleepedDay = -1;
    float lastSleepedTime = 0;
};

/// When the player last woke, and the hours they can wake at. All times are shares of a day of the world's clock.
class SleepingModel : public Saved<SleepingData> {
public:
    static void Describe(Schema<SleepingModel>& schema);

    int LastSleepedDay() const { return data.lastSleepedDay; }
    void SetLastSleepedDay(int day) { data.lastSleepedDay = day; }
    float LastSleepedTime() const { return data.lastSleepedTime; }
    void SetLastSleepedTime(float time) { data.lastSleepedTime = time; }

    float SleepCooldown() const { return sleepCooldown; }
    /// Whether more than the cooldown lies between the last waking and that moment.
    bool CanSleepAt(int day, float time) const;

    float MorningTime() const { return morningTime; }
    float NoonTime() const { return noonTime; }
    float EveningTime() const { return eveningTime; }
    float MidnightTime() const { return midnightTime; }

private:
    float sleepCooldown = 0.5f;
    float morningTime = 0.275f;
    float noonTime = 0.5f;
    float eveningTime = 0.75f;
    float midnightTime = 1;
};

}  // namespace Veldra::Models
