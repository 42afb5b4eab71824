#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/date_time.h"
#include "engine/data/json.h"
#include "services_sdk/core/utilities/dictionary.h"

namespace OrbiskSDK {

/// The form of all the SDK's JSON that is neither sent to the backend nor kept in the preferences.
inline constexpr engine::JsonForm kDefaultJsonForm = engine::JsonForm::SnakeCase;

/// Clocks, the request signature, facts about the device, and readers of loosely typed JSON.
class Utils {
public:
    // Unix time.
    static int64_t TimestampSeconds();
    static int64_t TimestampMilliseconds();
    static int64_t TimestampMicroseconds();

    static float RealTimeSinceStartup();
    static double ToSeconds(int64_t milliseconds) { return static_cast<double>(milliseconds) / 1000; }
    static double ToMinutes(int64_t milliseconds) { return ToSeconds(milliseconds) / 60; }
    /// Halves go to the even neighbour.
    static double RoundToHundredths(double value);

    /// The current moment as a signed decimal number, which ToDateTime reads back as a local time.
    static std::string NowToBinaryString();
    static engine::DateTime ToDateTime(const std::string& binaryString);
    /// The earliest date for an empty text. Throws when the text is no date.
    static engine::DateTime Parse(std::string_view dateString);
    /// Such as "3 hours ago", for a moment in UTC.
    static std::string ToTimeAgo(engine::DateTime dateTime);
    static std::string GetTimezone();
    static void PauseGame();
    static void ResumeGame();

    /// HMAC-SHA256 in lower-case hexadecimal.
    static std::string GenerateHash(std::string_view data, std::string_view secretKey);
    static std::string GenerateUuid(bool upper = false);
    /// A new ULID: 26 characters that sort by the time of their making.
    static std::string GenerateUlid();
    static std::string ReplaceEscapeCharsForUrl(std::string_view url);
    static std::string GetLanguageCode();
    static std::string DeviceCpuArch();

    /// Nothing when the text is not a JSON object.
    static std::optional<Dictionary> ParseDictionary(std::string_view json);

    // Each of these gives the default when the key is missing, or its value is null or does not convert.
    static std::string GetStringFromDictionary(const Dictionary& map, std::string_view key,
                                               const std::string& defaultValue = {});
    static std::optional<Dictionary> GetDictionaryFromDictionary(const Dictionary& map, std::string_view key,
                                                                 std::optional<Dictionary> defaultValue = {});
    static std::vector<engine::RawJson> GetListFromDictionary(const Dictionary& map, std::string_view key,
                                                              std::vector<engine::RawJson> defaultValue = {});
    static bool GetBoolFromDictionary(const Dictionary& map, std::string_view key, bool defaultValue = false);
    static int GetIntFromDictionary(const Dictionary& map, std::string_view key, int defaultValue = 0);
    static int64_t GetLongFromDictionary(const Dictionary& map, std::string_view key, int64_t defaultValue = 0);
    static float GetFloatFromDictionary(const Dictionary& map, std::string_view key, float defaultValue = 0);
    static double GetDoubleFromDictionary(const Dictionary& map, std::string_view key, int defaultValue = 0);
    /// A JSON value as plain text, the same in every locale.
    static std::string InvariantCultureToString(const engine::RawJson& value);
    /// A whole number in any usual spelling, such as " +3.0 ". Nothing for a fraction.
    static std::optional<int> ParseInt(std::string_view text);

    static void ThrowIfEmptyOrNull(std::string_view value);

    /// For a container, or a pointer to or an optional of one.
    template <class T>
    static bool IsNullOrEmpty(const T& sequence) {
        if constexpr (requires { sequence.empty(); }) {
            return sequence.empty();
        } else {
            return !sequence || sequence->empty();
        }
    }

    template <class T>
    static Dictionary ToDictionary(const T& data) {
        return engine::FromJson<Dictionary>(engine::ToJson(data, kDefaultJsonForm));
    }

    template <class T>
    static T ToObject(const Dictionary& map) {
        return engine::FromJson<T>(engine::ToJson(map), kDefaultJsonForm);
    }

    /// One T, made from a Dictionary, for each object in a JSON list.
    template <class T>
    static std::vector<T> PropsStringsToList(std::string_view str) {
        std::vector<T> list;
        for (const engine::RawJson& element : ParseList(str).value_or(std::vector<engine::RawJson>())) {
            if (const std::optional<Dictionary> map = ParseDictionary(element.text)) list.emplace_back(*map);
        }
        return list;
    }

private:
    static std::optional<std::vector<engine::RawJson>> ParseList(std::string_view json);
};

}  // namespace OrbiskSDK
