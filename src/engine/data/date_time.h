#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A length of time, in ticks of 100 ns. Lengths beyond any two dates' distance are clamped.
class TimeSpan {
public:
    static constexpr int64_t kTicksPerSecond = 10'000'000;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromMilliseconds(double milliseconds);
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes);
    static TimeSpan FromHours(double hours);
    static TimeSpan FromDays(double days);

    constexpr int64_t Ticks() const { return _ticks; }

    // The parts of the span, as a clock shows them; all are negative in a negative span.
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;

    double TotalDays() const;
    double TotalHours() const;
    double TotalMinutes() const;
    double TotalSeconds() const;
    double TotalMilliseconds() const;

    /// Fills in d, h, m, s and f, without a sign; a backslash makes the next letter literal: "hh\:mm\:ss".
    std::string Format(std::string_view pattern) const;
    /// "[-][d.]hh:mm:ss".
    std::string ToString() const;

    constexpr TimeSpan operator-() const { return TimeSpan(-_ticks); }
    constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(_ticks + other._ticks); }
    constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(_ticks - other._ticks); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t kMaxTicks = 4'000'000'000'000'000'000;

    constexpr explicit TimeSpan(int64_t ticks)
        : _ticks(ticks > kMaxTicks    ? kMaxTicks
                 : ticks < -kMaxTicks ? -kMaxTicks
                                      : ticks) {}

    int64_t _ticks = 0;
};

/// A reading of the local clock, or of UTC, between the years 1 and 9999. Sums stop at those ends.
/// Comparing and subtracting use the readings as they are, so do not mix local with UTC ones.
class DateTime {
public:
    /// The earliest date.
    constexpr DateTime() = default;
    /// A local time.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTime MinValue() { return {}; }
    static DateTime MaxValue();
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }
    /// Ticks count from the start of the year 1.
    static DateTime FromTicks(int64_t ticks, bool isUtc = false);
    /// The result is in UTC.
    static DateTime FromUnixMilliseconds(int64_t milliseconds);

    /// "2024-03-09", with an optional time, fraction and zone. "Z" gives UTC; an offset is turned into local time.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// The reverse of Format.
    static std::optional<DateTime> Parse(std::string_view text, std::string_view pattern);

    int64_t Ticks() const { return _ticks; }
    bool IsUtc() const { return _isUtc; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    /// The midnight that began this day.
    DateTime Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }

    DateTime ToLocal() const;
    DateTime ToUtc() const;
    /// How far the device's zone is ahead of UTC at this moment.
    TimeSpan UtcOffset() const;
    TimeSpan SinceUnixEpoch() const;
    int64_t ToUnixMilliseconds() const;

    /// Fills in y, M, d, H, m, s and f, each as wide as it is repeated: "yyyy-MM-dd HH:mm:ss".
    std::string Format(std::string_view pattern) const;
    std::string ToIso() const;

    DateTime operator+(TimeSpan span) const { return FromTicks(_ticks + span.Ticks(), _isUtc); }
    DateTime operator-(TimeSpan span) const { return *this + -span; }
    TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(_ticks - other._ticks); }
    bool operator==(const DateTime& other) const { return _ticks == other._ticks; }
    std::strong_ordering operator<=>(const DateTime& other) const { return _ticks <=> other._ticks; }

private:
    int64_t _ticks = 0;
    bool _isUtc = false;
};

/// The source of DateTime::Now: the device's clock, until a test or a simulation takes it over.
class WallClock {
public:
    /// Stops the clock at this moment. From then on only Advance moves it.
    static void Set(DateTime now);
    /// Moves a stopped clock; the device's clock is not affected.
    static void Advance(TimeSpan span);
    static void UseDeviceClock();
    static DateTime UtcNow();
};

}  // namespace engine
