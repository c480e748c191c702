/*
 * Pins date arithmetic to the calendar and checks that extreme values stop at the ends of the
 * range.
 */
#include "platform/core/date_time.h"

#include <cmath>

#include <gtest/gtest.h>

namespace Veldra {

TEST(DateTime, FollowsTheCalendar) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
    const DateTime lateEvening(2024, 2, 28, 23, 59, 30);
    // 2024 is a leap year, so the next day is February 29; Date() drops the time before 3 hours
    // are added.
    const DateTime reset = lateEvening.AddDays(1).Date().AddHours(3);
    EXPECT_EQ(reset.ToString(), "2024-02-29 03:00:00");
    EXPECT_EQ((reset - lateEvening).ToClockText(), "03:00:30");
    // Clock text leaves out whole days: 25.5 hours show as 1:30.
    EXPECT_EQ(TimeSpan::FromHours(25.5).ToClockText(), "01:30:00");
}

TEST(DateTime, DamagedValuesStopAtTheEndsOfTheRange) {
    EXPECT_EQ(DateTime(INT64_MAX).AddDays(1e30).ToString(), "9999-12-31 23:59:59");
    EXPECT_EQ(DateTime(INT64_MIN).AddSeconds(-1), DateTime());
    EXPECT_EQ((DateTime(5) - TimeSpan(INT64_MIN)).Ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime(5).AddSeconds(NAN), DateTime(5));
}

}  // namespace Veldra
