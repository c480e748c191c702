/*
 * Pins the signs of yaw and pitch, the round trip between angles and rotations, and the clamping
 * of conversions to int.
 */
#include "platform/core/math.h"

#include <gtest/gtest.h>

namespace Veldra {
namespace {

TEST(Math, PositiveYawTurnsRightAndPositivePitchLooksDown) {
    EXPECT_LT(Distance(FromEuler({0, 90, 0}) * Axis::Forward, Axis::Right), 1e-5f);
    EXPECT_LT(Distance(FromEuler({90, 0, 0}) * Axis::Forward, -Axis::Up), 1e-5f);
}

TEST(Math, EulerAnglesAndLookRotationsSurviveTheRoundTrip) {
    for (const Vec3 angles : {Vec3{0, 0, 0}, {10, 200, 30}, {300, 45, 170}, {90, 30, 0}, {270, 120, 15}}) {
        const Quat rotation = FromEuler(angles);
        // Rotations are compared and not angles, because at a pitch of 90 or 270 different angles
        // can mean the same rotation.
        EXPECT_LT(Angle(FromEuler(ToEuler(rotation)), rotation), 0.1f);
        EXPECT_LT(Distance(LookRotation(rotation * Axis::Forward) * Axis::Forward, rotation * Axis::Forward), 1e-4f);
    }
}

TEST(Math, ConversionsToIntSaturate) {
    // A half goes to the even neighbour, so 2.5 gives 2 and not 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(1e30), INT32_MAX);
    EXPECT_EQ(FloorToInt(NAN), 0);
    EXPECT_EQ(SaturatingAdd(INT32_MIN, -1), INT32_MIN);
}

}  // namespace
}  // namespace Veldra
