/*
 * Represents dates and spans as counts of 100-nanosecond ticks, a date's count starting at year 1
 * and kept between 0 and kLastTick. Conversions go by way of the Unix epoch to the calendar of
 * std::chrono and the zone rules of localtime_r. Formatting and parsing share one tokenizer, so a
 * pattern splits the same way in both directions, and ParseIso tries a few fixed patterns on top
 * of it. The current time comes from WallClock, which gives either the device's clock or a stopped
 * reading held in an atomic.
 */
#include "engine/data/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <vector>

namespace engine {
namespace {

constexpr int64_t kSecond = TimeSpan::kTicksPerSecond;
constexpr int64_t kMillisecond = kSecond / 1000;
constexpr int64_t kMinute = 60 * kSecond;
constexpr int64_t kHour = 60 * kMinute;
constexpr int64_t kDay = 24 * kHour;
// Days from 1 January of year 1 to 1 January 1970, where sys_days starts counting.
constexpr int64_t kUnixEpochDay = 719'162;
constexpr int64_t kUnixEpoch = kUnixEpochDay * kDay;
// The last tick of 31 December 9999.
constexpr int64_t kLastTick = 3'652'059 * kDay - 1;
constexpr int kFractionDigits = 7;

// Cannot be mistaken for a stopped time, since FromTicks yields no negative ticks.
constexpr int64_t kDeviceClock = -1;
std::atomic<int64_t> stoppedUtcTicks = kDeviceClock;

TimeSpan SpanOf(double count, int64_t unit) {
    const double ticks = count * static_cast<double>(unit);
    // NaN becomes zero. The clamp comes before the rounding because llround has no defined result
    // for a value outside its range.
    return TimeSpan::FromTicks(std::isnan(ticks) ? 0 : std::llround(std::clamp(ticks, -0x1p62, 0x1p62)));
}

double InUnits(int64_t ticks, int64_t unit) { return static_cast<double>(ticks) / static_cast<double>(unit); }

std::chrono::year_month_day CalendarDay(int64_t ticks) {
    // The division truncates, which finds the right day only because a date's ticks are not
    // negative.
    return std::chrono::sys_days(std::chrono::days(ticks / kDay - kUnixEpochDay));
}

std::chrono::year_month_day CalendarDay(int year, int month, int day) { return std::chrono::year(year) / month / day; }

int64_t ZoneOffsetAt(int64_t utcTicks) {
    const std::time_t seconds = utcTicks / kSecond - kUnixEpoch / kSecond;
    std::tm local{};
    // tm_gmtoff is in seconds east of UTC, with daylight saving included. A failed look-up counts
    // as no offset.
    return localtime_r(&seconds, &local) ? local.tm_gmtoff * kSecond : 0;
}

/// A run of one pattern letter, or one literal character.
struct Token {
    char letter;
    size_t width;
    bool isField;
};

// Quotes switch literal text on and off and are dropped themselves; a backslash makes the next
// character literal, inside quotes too. Equal field letters in a row merge: with the letters
// "dhmsf", "d.hh" becomes a field d of width 1, a literal point and a field h of width 2.
std::vector<Token> Tokenize(std::string_view pattern, std::string_view fieldLetters) {
    std::vector<Token> tokens;
    bool isQuoted = false;
    for (size_t index = 0; index < pattern.size(); ++index) {
        const char letter = pattern[index];
        if (letter == '\'') {
            isQuoted = !isQuoted;
        } else if (letter == '\\' && index + 1 < pattern.size()) {
            tokens.push_back({pattern[++index], 1, false});
        } else if (isQuoted || fieldLetters.find(letter) == std::string_view::npos) {
            tokens.push_back({letter, 1, false});
        } else if (!tokens.empty() && tokens.back().isField && tokens.back().letter == letter) {
            ++tokens.back().width;
        } else {
            tokens.push_back({letter, 1, true});
        }
    }
    return tokens;
}

/// `values` holds one number for each of `letters`.
std::string FillPattern(std::string_view pattern, std::string_view letters, const std::vector<int64_t>& values) {
    std::string text;
    for (const Token& token : Tokenize(pattern, letters)) {
        if (!token.isField) {
            text += token.letter;
            continue;
        }
        const int64_t value = values[letters.find(token.letter)];
        if (token.letter == 'f') {
            // Padded to seven digits first and then cut, so the fraction is truncated, not
            // rounded: 50,000 ticks are "0050000", and "fff" gives "005".
            text += fmt::format("{:0{}}", value, kFractionDigits).substr(0, token.width);
        } else {
            // The width is a minimum, so "d" prints 12 in full. Only "yy" shortens its value, 2024
            // to 24.
            text += fmt::format("{:0{}}", token.letter == 'y' && token.width == 2 ? value % 100 : value, token.width);
        }
    }
    return text;
}

/// Takes between `fewest` and `most` digits off the front of the text.
std::optional<int> TakeDigits(std::string_view& text, size_t fewest, size_t most) {
    // find_first_not_of returns npos when only digits are left, hence the text's size in the
    // minimum. The upper limit is what splits unseparated fields: "HHmm" reads "0530" as 05 and
    // 30.
    const size_t count = std::min({text.find_first_not_of("0123456789"), text.size(), most});
    if (count < fewest) return std::nullopt;
    int value = 0;
    for (const char digit : text.substr(0, count)) value = value * 10 + (digit - '0');
    text.remove_prefix(count);
    return value;
}

/// Takes the digits after a second's point, as ticks.
int TakeFraction(std::string_view& text) {
    const size_t count = std::min(text.find_first_not_of("0123456789"), text.size());
    std::string digits(text.substr(0, count));
    // Pads or cuts to seven digits, so that the number is in ticks: "5" becomes 5,000,000, half a
    // second. With no digits it is zero, so a fraction never fails to parse.
    digits.resize(kFractionDigits, '0');
    text.remove_prefix(count);
    return std::stoi(digits);
}

/// Takes "+02:00" or "-0530" off the end of a time.
std::optional<TimeSpan> TakeZoneOffset(std::string_view& text) {
    const size_t sign = text.find_last_of("+-");
    // A sign within the first ten characters is a hyphen of the date itself: in "2024-05-01" the
    // last one is at index 7.
    if (sign == std::string_view::npos || sign < std::string_view("yyyy-MM-dd").size()) return std::nullopt;
    for (const char* pattern : {"HH:mm", "HHmm", "HH"}) {
        // Reading the offset as a time of day limits it to 23:59. The text is cut only after a
        // match, so a malformed offset stays in it and makes the date's own parse fail.
        if (const auto time = DateTime::Parse(text.substr(sign + 1), pattern)) {
            const TimeSpan offset = text[sign] == '-' ? -time->TimeOfDay() : time->TimeOfDay();
            text = text.substr(0, sign);
            return offset;
        }
    }
    return std::nullopt;
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) { return SpanOf(milliseconds, kMillisecond); }
TimeSpan TimeSpan::FromSeconds(double seconds) { return SpanOf(seconds, kSecond); }
TimeSpan TimeSpan::FromMinutes(double minutes) { return SpanOf(minutes, kMinute); }
TimeSpan TimeSpan::FromHours(double hours) { return SpanOf(hours, kHour); }
TimeSpan TimeSpan::FromDays(double days) { return SpanOf(days, kDay); }

// Division truncates toward zero, so the parts of a negative span are negative too: -90 minutes
// has Hours -1 and Minutes -30.
int TimeSpan::Days() const { return static_cast<int>(_ticks / kDay); }
int TimeSpan::Hours() const { return static_cast<int>(_ticks / kHour % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(_ticks / kMinute % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(_ticks / kSecond % 60); }

double TimeSpan::TotalDays() const { return InUnits(_ticks, kDay); }
double TimeSpan::TotalHours() const { return InUnits(_ticks, kHour); }
double TimeSpan::TotalMinutes() const { return InUnits(_ticks, kMinute); }
double TimeSpan::TotalSeconds() const { return InUnits(_ticks, kSecond); }
double TimeSpan::TotalMilliseconds() const { return InUnits(_ticks, kMillisecond); }

std::string TimeSpan::Format(std::string_view pattern) const {
    // Works on the absolute value to keep minus signs out of the separate fields. The span's sign
    // is lost here, so ToString and ToIso put it in front themselves.
    const TimeSpan span(std::abs(_ticks));
    return FillPattern(pattern, "dhmsf",
                       {span.Days(), span.Hours(), span.Minutes(), span.Seconds(), span._ticks % kSecond});
}

std::string TimeSpan::ToString() const { return (_ticks < 0 ? "-" : "") + Format(Days() ? "d.hh:mm:ss" : "hh:mm:ss"); }

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    // Nothing is validated: hour 24 carries into the next day. Parse checks its parts before it
    // comes here.
    const int64_t days = std::chrono::sys_days(CalendarDay(year, month, day)).time_since_epoch().count();
    *this = FromTicks(kUnixEpoch + days * kDay + hour * kHour + minute * kMinute + second * kSecond);
}

DateTime DateTime::MaxValue() { return FromTicks(kLastTick); }
DateTime DateTime::Now() { return UtcNow().ToLocal(); }
DateTime DateTime::UtcNow() { return WallClock::UtcNow(); }

DateTime DateTime::FromTicks(int64_t ticks, bool isUtc) {
    DateTime date;
    // Out-of-range ticks stop at the first or last date instead of failing.
    date._ticks = std::clamp<int64_t>(ticks, 0, kLastTick);
    date._isUtc = isUtc;
    return date;
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
    constexpr int64_t kLimit = kLastTick / kMillisecond;
    // Clamped before the multiplication, which could otherwise overflow int64_t.
    return FromTicks(kUnixEpoch + std::clamp(milliseconds, -kLimit, kLimit) * kMillisecond, true);
}

std::optional<DateTime> DateTime::Parse(std::string_view text, std::string_view pattern) {
    constexpr std::string_view kLetters = "yMdHmsf";
    // Fields absent from the pattern keep these defaults, so "HH:mm" alone gives a time on the
    // first day of year 1. TakeZoneOffset relies on that when it takes TimeOfDay.
    int parts[] = {1, 1, 1, 0, 0, 0, 0};
    for (const Token& token : Tokenize(pattern, kLetters)) {
        if (!token.isField) {
            if (!text.starts_with(token.letter)) return std::nullopt;
            text.remove_prefix(1);
            continue;
        }
        // The width is the fewest digits accepted, and up to two are taken even for a single
        // letter: "d" reads 7 or 12, while "yyyy" needs exactly four.
        const std::optional<int> value = token.letter == 'f'
                                             ? TakeFraction(text)
                                             : TakeDigits(text, token.width, std::clamp<size_t>(token.width, 2, 4));
        if (!value) return std::nullopt;
        // Two-digit years fall in the 2000s, so 1999 written with "yy" reads back as 2099.
        parts[kLetters.find(token.letter)] = *value + (token.letter == 'y' && token.width == 2 ? 2000 : 0);
    }

    const auto [year, month, day, hour, minute, second, fraction] = parts;
    // The plain bounds come first because std::chrono guarantees nothing for a month or day above
    // 255. ok() then rejects days such as 30 February.
    const bool isOnCalendar = year >= 1 && month <= 12 && day <= 31 && CalendarDay(year, month, day).ok();
    if (!text.empty() || !isOnCalendar || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    return DateTime(year, month, day, hour, minute, second) + TimeSpan::FromTicks(fraction);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    const bool isUtc = text.ends_with('Z');
    if (isUtc) text.remove_suffix(1);
    const std::optional<TimeSpan> offset = isUtc ? std::nullopt : TakeZoneOffset(text);

    // "f" takes any number of digits, so the first pattern serves milliseconds and full ticks
    // alike.
    for (const char* pattern :
         {"yyyy-MM-ddTHH:mm:ss.f", "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-ddTHH:mm", "yyyy-MM-dd"}) {
        const std::optional<DateTime> date = Parse(text, pattern);
        if (!date) continue;
        // With an offset the reading is turned into UTC and then local time: 10:00+02:00 is 08:00
        // UTC. With "Z" it stays UTC, and with neither it is taken as local already.
        return offset ? FromTicks(date->_ticks - offset->Ticks(), true).ToLocal() : FromTicks(date->_ticks, isUtc);
    }
    return std::nullopt;
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(_ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(_ticks).day())); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan::FromTicks(_ticks % kDay); }

DateTime DateTime::ToLocal() const { return _isUtc ? FromTicks(_ticks + UtcOffset().Ticks()) : *this; }
DateTime DateTime::ToUtc() const { return _isUtc ? *this : FromTicks(_ticks - UtcOffset().Ticks(), true); }

TimeSpan DateTime::UtcOffset() const {
    // Zone rules go by UTC. For a local reading the first look-up finds the moment nearly, the second exactly.
    return TimeSpan::FromTicks(ZoneOffsetAt(_isUtc ? _ticks : _ticks - ZoneOffsetAt(_ticks)));
}

TimeSpan DateTime::SinceUnixEpoch() const { return TimeSpan::FromTicks(ToUtc()._ticks - kUnixEpoch); }
int64_t DateTime::ToUnixMilliseconds() const { return SinceUnixEpoch().Ticks() / kMillisecond; }

std::string DateTime::Format(std::string_view pattern) const {
    return FillPattern(pattern, "yMdHmsf", {Year(), Month(), Day(), Hour(), Minute(), Second(), _ticks % kSecond});
}

std::string DateTime::ToIso() const {
    const std::string reading = Format(_ticks % kSecond ? "yyyy-MM-ddTHH:mm:ss.fffffff" : "yyyy-MM-ddTHH:mm:ss");
    if (_isUtc) return reading + "Z";
    // The two ends stand for "never" and "for ever"; with an offset they would come back as ordinary dates.
    if (_ticks == 0 || _ticks == kLastTick) return reading;
    const TimeSpan offset = UtcOffset();
    return reading + (offset.Ticks() < 0 ? "-" : "+") + offset.Format("hh:mm");
}

void WallClock::Set(DateTime now) { stoppedUtcTicks = now.ToUtc().Ticks(); }
void WallClock::UseDeviceClock() { stoppedUtcTicks = kDeviceClock; }

void WallClock::Advance(TimeSpan span) {
    if (stoppedUtcTicks != kDeviceClock) Set(UtcNow() + span);
}

DateTime WallClock::UtcNow() {
    // Loaded once, so that a switch to the device clock between the test and the use cannot pass
    // the marker on as a time.
    if (const int64_t ticks = stoppedUtcTicks; ticks != kDeviceClock) return DateTime::FromTicks(ticks, true);
    const std::chrono::nanoseconds sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // A hundred nanoseconds make one tick.
    return DateTime::FromTicks(kUnixEpoch + sinceEpoch.count() / 100, true);
}

}  // namespace engine
