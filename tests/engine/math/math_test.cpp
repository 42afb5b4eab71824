/*
 * Checks rotation helpers, rounding and random ranges, above all at inputs where the usual
 * formulas break down. The random tests swap in fixed sources to reach exact results. That source
 * is shared, so each of them resets it at the end.
 */
#include <climits>
#include <cmath>

#include "support/world_test.h"

namespace engine {
namespace {

using support::IsAt;
using support::IsNear;

TEST(MathTest, AnglesTurnTheRightWayAndReadBackFromZeroTo360) {
    EXPECT_THAT(Euler(0, 90, 0) * kForward, IsAt(1, 0, 0));
    EXPECT_THAT(Euler(90, 0, 0) * kForward, IsAt(0, -1, 0));
    // Each angle is brought into 0 to 360: -20 becomes 340, 370 becomes 10 and -90 becomes 270.
    EXPECT_THAT(EulerAngles(Euler(-20, 370, -90)), IsAt(340, 10, 270));
    EXPECT_EQ(EulerAngles(Euler(0, 180, 0)), Vector3(0, 180, 0));
    // Looking straight down, yaw and roll turn about the same axis. The whole turn must be read as
    // yaw, with a wider tolerance.
    EXPECT_THAT(EulerAngles(Euler(90, 40, 0)), IsAt(90, 40, 0, 0.05f));
}

TEST(MathTest, DegenerateRotationsAreSafe) {
    EXPECT_EQ(LookRotation(kZero), kIdentity);
    // Up and down are parallel to the usual up vector, and down is also the exact opposite of kUp,
    // where a cross product gives no axis to turn about.
    for (Vector3 direction : {kUp, kDown, kBack, Normalized(Vector3(1, 2, 3))}) {
        EXPECT_THAT(LookRotation(direction) * kForward, IsNear(direction, 1e-4f));
        EXPECT_THAT(FromToRotation(kUp, direction) * kUp, IsNear(direction, 1e-3f));
    }
    // An all-zero quaternion has to count as no rotation, so halfway to 90 degrees is 45.
    EXPECT_NEAR(Angle(Slerp(Quaternion(0, 0, 0, 0), Euler(0, 90, 0), 0.5f), kIdentity), 45, 0.01f);
}

TEST(MathTest, RoundsHalfToEvenAndSaturates) {
    // Halves go to the even neighbour. Converting a double outside int's range, or NaN, is
    // undefined in C++, so those need results of their own.
    const std::pair<double, int> cases[] = {{0.5, 0},        {1.5, 2},         {2.5, 2}, {-2.5, -2},
                                            {1e30, INT_MAX}, {-1e30, INT_MIN}, {NAN, 0}};
    for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt(value), rounded) << value;
}

TEST(RandomTest, OnlyFloatRangesIncludeTheirUpperBound) {
    // Returns the very top of the range, where a whole-number range could overshoot: 3 to 7 must
    // give 6.
    Random::SetSource([] { return 1.0; });
    EXPECT_EQ(Random::Range(3, 7), 6);
    EXPECT_EQ(Random::Range(3, 3), 3);
    // The width of this range does not fit in an int, so computing it as one would overflow.
    EXPECT_EQ(Random::Range(INT_MIN, INT_MAX), INT_MAX - 1);
    EXPECT_EQ(Random::Range(3.0f, 7.0f), 7);
    Random::SetSource({});
}

TEST(RandomTest, ALentSourceGivesBackTheOneBeforeIt) {
    Random::SetSource([] { return 0.25; });
    {
        const Random::ScopedSource lent([] { return 0.75; });
        EXPECT_FLOAT_EQ(Random::Value(), 0.75f);
        {
            const Random::ScopedSource inner([] { return 0.5; });
            EXPECT_FLOAT_EQ(Random::Value(), 0.5f);
        }
        EXPECT_FLOAT_EQ(Random::Value(), 0.75f);
    }
    // The end of the outer scope must bring back the source set by hand, not the default.
    EXPECT_FLOAT_EQ(Random::Value(), 0.25f) << "not the seeded generator";
    Random::SetSource({});
}

}  // namespace
}  // namespace engine
