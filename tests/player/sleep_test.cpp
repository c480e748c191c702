/*
 * These tests use a bed, choose an hour and check the clock and the player's health afterwards.
 * Time is a share of the day, with 0 at midnight and 0.5 at noon. The choice takes effect after a
 * fade, so each case runs a second before it looks.
 */
#include <gmock/gmock.h>

#include "player/vitals/vitals.h"
#include "support/stations_fixture.h"
#include "world/day_night/day_night_cycle_model.h"

namespace Veldra {
namespace {

class SleepTest : public StationsFixture {
protected:
    static Models::DayNightCycleModel& Clock() { return *GameModels().dayNightCycleModel; }
    static Models::PlayerHealthModel& Health() { return *GameModels().playerHealthModel; }

    // Health is lowered to 20 only after the bed is used, so later healing shows against a known
    // value.
    GameObject& LieDownAt(float time) {
        Clock().SetDay(3);
        Clock().SetTime(time);
        GameObject& bed = Stand("SleepingBag");
        Use(bed);
        Health().SetHealth(20);
        return bed;
    }
};

TEST_F(SleepTest, SleepingTillMorningHealsOnceAndMustLastHalfADay) {
    GameObject& bed = LieDownAt(0.8f);
    EXPECT_THAT(ui.Audit(), testing::IsEmpty());
    ui.Tap("Hours/Morning");
    // Taps during the fade must change nothing: the player still wakes in the morning, healed once
    // from 20 to 50.
    ui.Tap("Hours/Noon");
    ui.Tap("Sleep Window/Close");
    RunFor(1);
    EXPECT_FALSE(ui.IsShown("Sleep Window"));
    EXPECT_EQ(Clock().Day(), 4);
    EXPECT_NEAR(Clock().Time(), 0.275, 0.001);
    EXPECT_NEAR(Health().Health(), 50, 1);

    // Waking was at 0.275, so 0.77 is 0.495 of a day later and too early, while 0.78 is 0.505
    // later and enough.
    Clock().SetTime(0.77f);
    Use(bed);
    EXPECT_FALSE(ui.IsShown("Sleep Window"));
    EXPECT_THAT(ui.ShownTexts(), testing::Contains("You are not tired yet"));

    Clock().SetTime(0.78f);
    Use(bed);
    ui.Tap("Hours/Midnight");
    RunFor(1);
    EXPECT_EQ(Clock().Day(), 5);
    EXPECT_NEAR(Clock().Time(), 0, 0.001);

    RestartWorld();
    // The wait outlasts a restart: the player woke at midnight, and half a day has not passed.
    Use(Stand("Bad", 1.5f));
    EXPECT_FALSE(ui.IsShown("Sleep Window"));
}

TEST_F(SleepTest, ABedThatGoesBeforeTheChoiceGivesNoSleep) {
    Destroy(&LieDownAt(0.3f));
    Step();
    ui.Tap("Hours/Noon");
    RunFor(1);
    EXPECT_FALSE(ui.IsShown("Sleep Window"));
    EXPECT_LT(Clock().Time(), 0.31f);
}

TEST_F(SleepTest, ABedThatGoesDuringTheFadeHealsNothing) {
    GameObject& bed = LieDownAt(0.3f);
    ui.Tap("Hours/Noon");
    Destroy(&bed);
    RunFor(1);
    EXPECT_EQ(Clock().Day(), 3);
    // The clock still moves on to noon; only the healing depends on the bed.
    EXPECT_NEAR(Clock().Time(), 0.5, 0.001);
    EXPECT_NEAR(Health().Health(), 20, 1);
}

}  // namespace
}  // namespace Veldra
