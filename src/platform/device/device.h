#pragma once

#include <string>

namespace platform {

/// The languages that a device may be set to. The numbers are fixed.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown,
};

/// The language of a locale name such as "de_AT.UTF-8".
SystemLanguage LanguageOfLocale(const std::string& locale);

/// Facts about the machine that the game runs on.
class Device {
public:
    /// Made at random for each install, so it says nothing about the machine itself.
    static std::string UniqueIdentifier();
    static std::string Model();
    static std::string OperatingSystem();
    /// "n/a" when it is not known.
    static std::string ProcessorType();
    static int MemoryMegabytes();
    /// How much of the memory this process holds.
    static int UsedMemoryMegabytes();
    /// Such as "en_US": the setting "locale", or else the user's own.
    static std::string Locale();
    static SystemLanguage Language() { return LanguageOfLocale(Locale()); }
    static std::string TimeZoneName();
};

/// How this build of the game is known to stores and services.
class Application {
public:
    static constexpr char kProductName[] = "Tarnwick";
    static constexpr char kEngineName[] = "Tarnwick Engine";
    static constexpr char kEngineVersion[] = "1.0";

    static std::string Identifier();
    /// Dotted, such as "1.0.0".
    static std::string Version();
};

/// A random id that is made at its first use and kept in the preferences under this key.
std::string InstallId(const std::string& key);

}  // namespace platform
