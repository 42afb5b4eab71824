/*
 * Checks date arithmetic, text forms and the adjustable clock under a fixed time zone with summer
 * time, so that results don't depend on the machine. The fixture sets the zone before each date
 * test. A last test checks the form of generated identifiers.
 */
#include "engine/data/date_time.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>

#include "engine/data/guid.h"

namespace engine {
namespace {

/// Two hours ahead of UTC in summer and one in winter.
class DateTimeTest : public testing::Test {
protected:
    DateTimeTest() {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        // Makes the C library read the zone that was just set.
        tzset();
    }
};

TEST_F(DateTimeTest, SumsFollowTheCalendarAndStopAtItsEnds) {
    // 2024 is a leap year, so 25.5 hours from 23:00 on 28 February pass through the 29th and end
    // at 00:30 on 1 March.
    EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(25.5).Format("yyyy-MM-dd HH:mm:ss"), "2024-03-01 00:30:00");
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime(2024, 1, 1).AddHours(1e300), DateTime::MaxValue());
    EXPECT_EQ((DateTime(2001, 1, 1) - DateTime::MinValue()).Days(), 730485);
    EXPECT_EQ(DateTime::MaxValue().Format("yyyy-MM-dd"), "9999-12-31");
}

TEST_F(DateTimeTest, SpansShowTheirParts) {
    const TimeSpan span = TimeSpan::FromHours(25) + TimeSpan::FromSeconds(69.9);
    // The sum is 1 day, 1:01:09.9. A format without a day part leaves the day out, and the
    // fraction is cut off, not rounded up.
    EXPECT_EQ(span.Format("hh\\:mm\\:ss"), "01:01:09");
    EXPECT_EQ(span.ToString(), "1.01:01:09");
    EXPECT_EQ(TimeSpan::FromMinutes(-330).ToString(), "-05:30:00");
}

TEST_F(DateTimeTest, IsoTextsCarryTheZone) {
    const DateTime noon = DateTime(2024, 7, 1, 12) + TimeSpan::FromTicks(5);
    EXPECT_EQ(noon.ToIso(), "2024-07-01T12:00:00.0000005+02:00");
    EXPECT_EQ(noon.ToUtc().ToIso(), "2024-07-01T10:00:00.0000005Z");
    EXPECT_EQ(DateTime::ParseIso(noon.ToIso()), noon);
    // 00:30 at -05:00 is 05:30 UTC, which is 06:30 in this zone's winter time.
    EXPECT_EQ(DateTime::ParseIso("2024-01-01T00:30:00.25-05:00"), DateTime(2024, 1, 1, 6, 30).AddSeconds(0.25));
    EXPECT_EQ(DateTime::ParseIso("2024-01-01"), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime::ParseIso("1970-01-01T00:00:01Z")->ToUnixMilliseconds(), 1000);
    for (const char* text : {"", "soon", "2023-02-29", "2024-13-01", "2024-01-01T24:00:00", "2024-01-01T10:00:00x"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST_F(DateTimeTest, AStoppedClockMovesOnlyWhenAdvanced) {
    WallClock::Set(DateTime(2024, 3, 31, 1, 30));
    EXPECT_EQ(DateTime::UtcNow(), DateTime(2024, 3, 31, 0, 30));
    // Clocks go from 02:00 to 03:00 that night, so one hour after 01:30 reads 03:30.
    WallClock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(DateTime::Now(), DateTime(2024, 3, 31, 3, 30)) << "summer time has begun";

    // The clock setting is shared, so it is put back for whatever runs next.
    WallClock::UseDeviceClock();
    EXPECT_NEAR(DateTime::UtcNow().SinceUnixEpoch().TotalSeconds(), std::time(nullptr), 10);
}

TEST(Guid, HasTheStandardFormAndDiffers) {
    // The fixed 4 and the 8, 9, a or b are the version and variant marks of a random UUID.
    EXPECT_THAT(NewGuid(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(NewGuid(), NewGuid());
}

}  // namespace
}  // namespace engine
