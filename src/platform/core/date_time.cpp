/*
 * Converts between ticks, calendar dates and other units of time, holding results at the ends of
 * their range. Fractional units go through `FromUnits`, sums and differences saturate in the
 * `TimeSpan` operators, and a `DateTime` made from ticks is clamped once more, so date arithmetic
 * passes all of these guards. Calendar fields are worked out from the tick count at each call.
 */
#include "platform/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>

#include <fmt/format.h>

#include "platform/core/time.h"

namespace Veldra {
namespace {

using Limits = std::numeric_limits<int64_t>;
using TickDuration = std::chrono::duration<int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr std::chrono::sys_days FirstDay = std::chrono::year(1) / 1 / 1;
// `FirstDay` lies 719,162 days before 1970, so its count is negative and the minus sign gives the
// ticks from year 1 to the Unix epoch.
constexpr int64_t UnixEpochTicks = -FirstDay.time_since_epoch().count() * TimeSpan::TicksPerDay;
constexpr int LastYear = 9999;

TimeSpan FromUnits(double units, int64_t ticksPerUnit) {
    const double ticks = units * static_cast<double>(ticksPerUnit);
    // NaN would fail both comparisons below and reach `llround`, which has no defined answer for
    // it.
    if (std::isnan(ticks)) return {};
    // As a double, the largest int64 rounds up to 2^63, which no longer fits. Hence `>=`, so that
    // this value never reaches `llround`.
    if (ticks >= static_cast<double>(Limits::max())) return TimeSpan(Limits::max());
    if (ticks <= static_cast<double>(Limits::min())) return TimeSpan(Limits::min());
    return TimeSpan(std::llround(ticks));
}

std::chrono::year_month_day CalendarDay(int64_t ticks) {
    return FirstDay + std::chrono::days(ticks / TimeSpan::TicksPerDay);
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return FromUnits(seconds, TicksPerSecond); }

TimeSpan TimeSpan::FromMinutes(double minutes) { return FromUnits(minutes, TicksPerMinute); }

TimeSpan TimeSpan::FromHours(double hours) { return FromUnits(hours, TicksPerHour); }

TimeSpan TimeSpan::FromDays(double days) { return FromUnits(days, TicksPerDay); }

std::string TimeSpan::ToClockText() const {
    return fmt::format("{:02}:{:02}:{:02}", std::abs(Hours()), std::abs(Minutes()), std::abs(Seconds()));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    int64_t sum = 0;
    // A sum overflows only when both sides have the same sign, so the sign of `other` tells which
    // end was passed.
    if (__builtin_add_overflow(ticks, other.ticks, &sum)) sum = other.ticks > 0 ? Limits::max() : Limits::min();
    return TimeSpan(sum);
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    int64_t rest = 0;
    // Subtracting a negative span can only overflow upwards, so the test is the reverse of the one
    // for sums.
    if (__builtin_sub_overflow(ticks, other.ticks, &rest)) rest = other.ticks < 0 ? Limits::max() : Limits::min();
    return TimeSpan(rest);
}

DateTime::DateTime(int64_t ticks) : ticks(std::clamp<int64_t>(ticks, 0, MaxTicks)) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Only year and month are clamped. The rest is added as spans and rolls over: 30 February 2025
    // becomes 1 February plus 29 days, which is 2 March.
    const std::chrono::sys_days firstOfMonth =
        std::chrono::year(std::clamp(year, 1, LastYear)) / std::clamp(month, 1, 12) / 1;
    const DateTime start((firstOfMonth - FirstDay).count() * TimeSpan::TicksPerDay);
    *this = start.AddDays(day - 1.0).AddHours(hour).AddMinutes(minute).AddSeconds(second);
}

DateTime DateTime::Now() { return DateTime(Time::WallTicks()); }

DateTime DateTime::SystemNow() {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const int64_t sinceEpoch = std::chrono::duration_cast<TickDuration>(now.time_since_epoch()).count();
    // `tm_gmtoff` is the local offset from UTC in seconds, summer time included. Two hours east
    // adds 7,200 times `TicksPerSecond`.
    return DateTime(UnixEpochTicks + sinceEpoch + local.tm_gmtoff * TimeSpan::TicksPerSecond);
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }

int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }

int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }

std::string DateTime::ToString() const {
    return fmt::format("{:04}-{:02}-{:02} {}", Year(), Month(), Day(), TimeOfDay().ToClockText());
}

}  // namespace Veldra
