/*
 * Answers questions about the machine by asking the system afresh at each call: the kernel for
 * names and memory, the environment for the locale, the C library for the time zone. Settings come
 * first for the locale and alone decide the application's id and version. What has to stay the
 * same between runs goes through InstallId, which keeps it in the preferences.
 */
#include "platform/device/device.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>

#include "engine/data/guid.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings_file.h"

namespace platform {
namespace {

const engine::Setting<std::string> kLocale("locale", "");
const engine::Setting<std::string> kApplicationId("application_id", "com.kelvostudio.tarnwick");
const engine::Setting<std::string> kApplicationVersion("application_version", "1.0.0");

/// ISO 639-1, in the order of SystemLanguage.
constexpr std::array<std::string_view, 43> kLanguageCodes = {
    "af", "ar", "eu", "be", "bg", "ca", "zh", "cs", "da", "nl", "en", "et", "fo", "fi", "fr",
    "de", "el", "he", "hu", "is", "id", "it", "ja", "ko", "lv", "lt", "no", "pl", "pt", "ro",
    "ru", "sr", "sk", "sl", "es", "sv", "th", "tr", "uk", "vi", "zh", "zh", "hi"};

// Zeroed first, so that a failing uname leaves empty strings, which ProcessorType turns into
// "n/a".
utsname SystemName() {
    utsname name{};
    uname(&name);
    return name;
}

int PagesToMegabytes(long pages) { return static_cast<int>(int64_t{pages} * sysconf(_SC_PAGESIZE) / (1024 * 1024)); }

}  // namespace

// The Chinese regions are tested first, because cutting "zh_TW" down to "zh" would lose the script
// and give plain Chinese. Otherwise the code's index in the table is the enum's number:
// "de_AT.UTF-8" becomes "de", found at 15, which is German. Table and enum must therefore keep the
// same order.
SystemLanguage LanguageOfLocale(const std::string& locale) {
    if (locale.starts_with("zh_CN") || locale.starts_with("zh_SG")) return SystemLanguage::ChineseSimplified;
    if (locale.starts_with("zh_TW") || locale.starts_with("zh_HK")) return SystemLanguage::ChineseTraditional;
    const std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    if (code == "nb" || code == "nn") return SystemLanguage::Norwegian;
    if (code == "hr" || code == "bs") return SystemLanguage::SerboCroatian;
    // One past the table is Unknown.
    return static_cast<SystemLanguage>(std::ranges::find(kLanguageCodes, code) - kLanguageCodes.begin());
}

// An empty stored value counts as none, so it is replaced by a new id.
std::string InstallId(const std::string& key) {
    if (engine::Preferences::GetString(key).empty()) engine::Preferences::SetString(key, engine::NewGuid());
    return engine::Preferences::GetString(key);
}

std::string Device::UniqueIdentifier() { return InstallId("platform.device_id"); }

std::string Device::Model() {
    std::string model;
    // If the file cannot be read, the name stays empty and "PC" is returned.
    std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
    return model.empty() ? "PC" : model;
}

std::string Device::OperatingSystem() {
    const utsname name = SystemName();
    return fmt::format("{} {}", name.sysname, name.release);
}

std::string Device::ProcessorType() {
    const std::string machine = SystemName().machine;
    if (machine.empty()) return "n/a";
    return machine == "aarch64" ? "ARM64" : machine;
}

int Device::MemoryMegabytes() { return PagesToMegabytes(sysconf(_SC_PHYS_PAGES)); }

int Device::UsedMemoryMegabytes() {
    long reserved = 0;
    long resident = 0;
    // Both counts are in pages. The first is read only to get past it, and both stay 0 if the file
    // cannot be read.
    std::ifstream("/proc/self/statm") >> reserved >> resident;
    return PagesToMegabytes(resident);
}

std::string Device::Locale() {
    if (std::string chosen = kLocale.Get(); !chosen.empty()) return chosen;
    // In the order in which POSIX lets one variable override the next.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        std::string locale = value ? value : "";
        // Cut before the comparison, so that "C.UTF-8" is passed over just like "C", and
        // "de_DE.UTF-8" comes back as "de_DE".
        locale = locale.substr(0, locale.find('.'));
        if (!locale.empty() && locale != "C" && locale != "POSIX") return locale;
    }
    return "en_US";
}

std::string Device::TimeZoneName() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) && local.tm_zone ? local.tm_zone : "UTC";
}

std::string Application::Identifier() { return kApplicationId.Get(); }

std::string Application::Version() { return kApplicationVersion.Get(); }

}  // namespace platform
