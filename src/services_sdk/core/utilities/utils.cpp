#include "services_sdk/core/utilities/utils.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>

#include "engine/core/time.h"
#include "engine/data/guid.h"
#include "platform/device/device.h"
#include "platform/net/hmac.h"
#include "platform/net/url.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

using engine::DateTime;

namespace {

constexpr uint64_t kLocalTimeMark = uint64_t{1} << 63;
constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;

/// In the order of SystemLanguage. The backend knows these spellings, so the odd ones stay.
constexpr std::array<const char*, 40> kLanguageCodes = {"af", "ar", "eu", "by", "bg", "ca", "zh", "cs", "da", "nl",
                                                        "en", "et", "fo", "fi", "fr", "de", "el", "iw", "hu", "is",
                                                        "in", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
                                                        "ru", "sh", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi"};

template <class T>
std::optional<T> ParseExactly(std::string_view text) {
    T number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(number) : std::nullopt;
}

/// Allows blanks around the number, a plus sign, thousands separators and, for an integer, a fraction of zero.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    std::string digits = StringExtensions::Trim(text);
    if (digits.starts_with('+')) digits.erase(0, 1);
    std::erase(digits, ',');
    if (const std::optional<T> exact = ParseExactly<T>(digits)) return exact;
    if constexpr (std::is_integral_v<T>) {
        constexpr auto kLowest = static_cast<double>(std::numeric_limits<T>::min());
        const std::optional<double> number = ParseExactly<double>(digits);
        if (number && std::trunc(*number) == *number && *number >= kLowest && *number < -kLowest) {
            return static_cast<T>(*number);
        }
    }
    return std::nullopt;
}

template <class T>
T NumberOf(const Dictionary& map, std::string_view key, T defaultValue) {
    return ParseNumber<T>(Utils::GetStringFromDictionary(map, key)).value_or(defaultValue);
}

template <class T>
std::optional<T> TryParse(std::string_view json) {
    try {
        return engine::FromJson<std::optional<T>>(json);
    } catch (const engine::JsonError&) {
        return std::nullopt;
    }
}

}  // namespace

int64_t Utils::TimestampSeconds() { return TimestampMilliseconds() / 1000; }

int64_t Utils::TimestampMilliseconds() { return DateTimeExtensions::ToUnixTimeMilliseconds(DateTime::UtcNow()); }

int64_t Utils::TimestampMicroseconds() { return DateTimeExtensions::ToUnixTimeMicroseconds(DateTime::UtcNow()); }

float Utils::RealTimeSinceStartup() { return static_cast<float>(engine::Time::RealNow()); }

double Utils::RoundToHundredths(double value) { return std::nearbyint(value * 100) / 100; }

std::string Utils::NowToBinaryString() {
    return std::to_string(static_cast<int64_t>(static_cast<uint64_t>(DateTime::UtcNow().Ticks()) | kLocalTimeMark));
}

DateTime Utils::ToDateTime(const std::string& binaryString) {
    const uint64_t ticks = static_cast<uint64_t>(std::stoll(binaryString)) & kTicksMask;
    return DateTime::FromTicks(static_cast<int64_t>(ticks), true).ToLocal();
}

DateTime Utils::Parse(std::string_view dateString) {
    if (dateString.empty()) return DateTime::MinValue();
    const std::optional<DateTime> date = DateTime::ParseIso(dateString);
    if (!date) throw std::invalid_argument(fmt::format("\"{}\" is not a date.", dateString));
    return date->ToLocal();
}

std::string Utils::ToTimeAgo(DateTime dateTime) {
    constexpr int kDaysPerMonth = 30;
    constexpr int kDaysPerYear = 365;
    const engine::TimeSpan span = DateTime::UtcNow() - dateTime;
    if (span.TotalSeconds() < 60) return fmt::format("{} seconds ago", span.Seconds());
    if (span.TotalMinutes() < 60) return fmt::format("{} minutes ago", span.Minutes());
    if (span.TotalHours() < 24) return fmt::format("{} hours ago", span.Hours());
    if (span.Days() < kDaysPerMonth) return fmt::format("{} days ago", span.Days());
    if (span.Days() < kDaysPerYear) return fmt::format("{} months ago", span.Days() / kDaysPerMonth);
    return fmt::format("{} years ago", span.Days() / kDaysPerYear);
}

std::string Utils::GetTimezone() { return platform::Device::TimeZoneName(); }

void Utils::PauseGame() { engine::Time::SetScale(0); }

void Utils::ResumeGame() { engine::Time::SetScale(1); }

std::string Utils::GenerateHash(std::string_view data, std::string_view secretKey) {
    return platform::HmacSha256Hex(data, secretKey);
}

std::string Utils::GenerateUuid(bool upper) {
    return upper ? StringExtensions::ToUpper(engine::NewGuid()) : engine::NewGuid();
}

std::string Utils::GenerateUlid() {
    constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
    constexpr int kTimeDigits = 10;
    constexpr int kRandomDigits = 16;
    constexpr int kBitsPerDigit = 5;

    std::string ulid;
    const auto now = static_cast<uint64_t>(TimestampMilliseconds());
    for (int i = kTimeDigits - 1; i >= 0; --i) ulid += kDigits[(now >> (i * kBitsPerDigit)) % kDigits.size()];
    // Not the game's generator: two installs with the same seed must still get different ids.
    std::random_device entropy;
    for (int i = 0; i < kRandomDigits; ++i) ulid += kDigits[entropy() % kDigits.size()];
    return ulid;
}

std::string Utils::ReplaceEscapeCharsForUrl(std::string_view url) {
    return fmt::format("{}", fmt::join(StringExtensions::Split(platform::EscapeUrl(url), '+'), "%20"));
}

std::string Utils::GetLanguageCode() {
    const auto language = static_cast<size_t>(platform::Device::Language());
    return language < kLanguageCodes.size() ? kLanguageCodes[language] : "en";
}

std::string Utils::DeviceCpuArch() {
    constexpr bool kIs64Bit = sizeof(void*) == 8;
    const std::string processor = platform::Device::ProcessorType();
    if (processor == "n/a") return "unsupported_identifier";
    if (StringExtensions::ToUpper(processor).find("ARM") != std::string::npos) return kIs64Bit ? "ARM64" : "ARM";
    return kIs64Bit ? "x86_64" : "x86";
}

std::optional<Dictionary> Utils::ParseDictionary(std::string_view json) { return TryParse<Dictionary>(json); }

std::optional<std::vector<engine::RawJson>> Utils::ParseList(std::string_view json) {
    return TryParse<std::vector<engine::RawJson>>(json);
}

std::string Utils::GetStringFromDictionary(const Dictionary& map, std::string_view key,
                                           const std::string& defaultValue) {
    const engine::RawJson* value = map.Find(key);
    return value && value->text != "null" ? InvariantCultureToString(*value) : defaultValue;
}

std::optional<Dictionary> Utils::GetDictionaryFromDictionary(const Dictionary& map, std::string_view key,
                                                             std::optional<Dictionary> defaultValue) {
    const engine::RawJson* value = map.Find(key);
    const std::optional<Dictionary> found = value ? ParseDictionary(value->text) : std::nullopt;
    return found ? found : defaultValue;
}

std::vector<engine::RawJson> Utils::GetListFromDictionary(const Dictionary& map, std::string_view key,
                                                          std::vector<engine::RawJson> defaultValue) {
    const engine::RawJson* value = map.Find(key);
    return value ? ParseList(value->text).value_or(defaultValue) : defaultValue;
}

bool Utils::GetBoolFromDictionary(const Dictionary& map, std::string_view key, bool defaultValue) {
    const std::string text = StringExtensions::Trim(GetStringFromDictionary(map, key));
    for (const bool flag : {true, false}) {
        if (StringExtensions::EqualsIgnoringCase(text, FlagText(flag))) return flag;
    }
    return defaultValue;
}

int Utils::GetIntFromDictionary(const Dictionary& map, std::string_view key, int defaultValue) {
    return NumberOf(map, key, defaultValue);
}

int64_t Utils::GetLongFromDictionary(const Dictionary& map, std::string_view key, int64_t defaultValue) {
    return NumberOf(map, key, defaultValue);
}

float Utils::GetFloatFromDictionary(const Dictionary& map, std::string_view key, float defaultValue) {
    return NumberOf(map, key, defaultValue);
}

double Utils::GetDoubleFromDictionary(const Dictionary& map, std::string_view key, int defaultValue) {
    return NumberOf<double>(map, key, defaultValue);
}

std::string Utils::InvariantCultureToString(const engine::RawJson& value) {
    const engine::JsonReader reader = engine::JsonReader::Parse(value.text);
    if (reader.IsNull()) return {};
    return reader.Kind() == engine::JsonKind::Boolean ? FlagText(reader.AsBool()) : reader.Text();
}

std::optional<int> Utils::ParseInt(std::string_view text) { return ParseNumber<int>(text); }

void Utils::ThrowIfEmptyOrNull(std::string_view value) {
    if (value.empty()) throw std::runtime_error("Value is empty or null!");
}

}  // namespace OrbiskSDK
