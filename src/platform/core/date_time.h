#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Veldra {

/// A length of time in ticks of 100 nanoseconds. Arithmetic stops at the ends of the range instead of wrapping.
class TimeSpan {
public:
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks(ticks) {}

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return ticks; }

    /// The fields of the span as a clock shows them; all are negative in a negative span.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks % TicksPerDay / TicksPerHour); }
    int Minutes() const { return static_cast<int>(ticks % TicksPerHour / TicksPerMinute); }
    int Seconds() const { return static_cast<int>(ticks % TicksPerMinute / TicksPerSecond); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    /// "hh:mm:ss", without the sign and without whole days.
    std::string ToClockText() const;

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;

private:
    int64_t ticks = 0;
};

/// A moment on the local wall clock, in ticks since 1 January of year 1. It never leaves the years 1 to 9999,
/// whatever a damaged save holds.
class DateTime {
public:
    static constexpr int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

    constexpr DateTime() = default;
    explicit DateTime(int64_t ticks);
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    /// The running engine's wall clock.
    static DateTime Now();
    /// The machine's own clock.
    static DateTime SystemNow();

    constexpr int64_t Ticks() const { return ticks; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// Midnight at the start of this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const { return TimeSpan(ticks % TimeSpan::TicksPerDay); }

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    /// "2025-03-09 18:05:00".
    std::string ToString() const;

    DateTime operator+(TimeSpan span) const { return DateTime((TimeSpan(ticks) + span).Ticks()); }
    DateTime operator-(TimeSpan span) const { return DateTime((TimeSpan(ticks) - span).Ticks()); }
    TimeSpan operator-(DateTime earlier) const { return TimeSpan(ticks - earlier.ticks); }
    auto operator<=>(const DateTime&) const = default;

private:
    int64_t ticks = 0;
};

}  // namespace Veldra
