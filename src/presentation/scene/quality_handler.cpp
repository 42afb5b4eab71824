/*
 * Carries the player's saved quality choice into the engine's settings. The choice picks one of
 * two presets, and the remote configuration may replace the low one at start. OnSettingsChanged
 * applies the saved choice again while the handler is enabled. The same class reports the live
 * settings as text and offers the frame rate as a debug slider.
 */
#include "presentation/scene/quality_handler.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/data/enum_names.h"
#include "engine/engine.h"
#include "engine/render/quality.h"
#include "foundation/remote/prison_remote_config.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "platform/device/device.h"

namespace game {
namespace {

constexpr int kTargetFrameRate = 60;
constexpr int kSkinWeights = 4;
constexpr int kMaxVSyncCount = 4;
constexpr char kMaxFpsId[] = "max_fps";

// Presets hold plain numbers that may come from remote data, and a cast alone could yield a mode
// that does not exist. Mode must count up from 0 without gaps to `last`: if that is 2, then -1
// gives 0 and 7 gives 2.
template <class Mode>
Mode ClampedMode(int value, Mode last) {
    return static_cast<Mode>(std::clamp(value, 0, static_cast<int>(last)));
}

}  // namespace

// The event is static and outlives this object, so OnDisable must take the handler off again.
void QualityHandler::OnEnable() { OnSettingsChanged.Add(this, &QualityHandler::LoadState); }
void QualityHandler::OnDisable() { OnSettingsChanged.Remove(this, &QualityHandler::LoadState); }

void QualityHandler::OnStart() {
    SetTargetFramerate();
    FixSkinWeights();
    // Must come before LoadState, which would otherwise apply the authored low preset instead of
    // the remote one.
    LoadRemoteData();
    LoadState();
    LoadDefaultLowSettings();
}

const GameQualityData& QualityHandler::Data() { return RemoteManager::Config().gameQualityData; }

void QualityHandler::LoadRemoteData() {
    // Needs both the flag and a value: the preset can be null even with the flag set, and an empty
    // optional must not be read.
    if (Data().useCustomLowSettings && Data().lowSettings) lowSettings = *Data().lowSettings;
}

void QualityHandler::LoadState() { ApplySettingsByInt(PersistManager::Instance()->QualitySetting()); }

void QualityHandler::ApplySettingsByInt(int value) { ApplySettings(value == kHigh ? highSettings : lowSettings); }

void QualityHandler::ApplySettings(const CustomQualitySettings& settings) {
    engine::QualitySettings& quality = engine::Quality();
    // Comes first, so that the values set below have the last word over anything the level brings
    // with it.
    quality.SetLevel(settings.qualityLevel);
    quality.shadows = ClampedMode(settings.shadows, engine::ShadowMode::All);
    quality.anisotropicFiltering = ClampedMode(settings.anisoFiltering, engine::AnisotropicFiltering::ForcedOn);
    quality.lodBias = settings.lodBias;
    quality.vSyncCount = std::clamp(settings.vSyncCount, 0, kMaxVSyncCount);
}

bool QualityHandler::CanApplyAutoLowSettings() {
    // Reads only the Android switch. The limit itself counts as low: for a limit of 4, 4096 MB is
    // exactly 4.0 and passes, while 4100 MB is about 4.004 and does not.
    return Data().applyLowSettingsIfRamAtOrBelow.android && IsRamLower(Data().ramGb);
}

void QualityHandler::LoadDefaultLowSettings() {
    if (CanApplyAutoLowSettings()) SetLowSettings();
}

// Writes the player's record, replacing an earlier choice of high; the engine's own settings
// change when LoadState reads that record.
void QualityHandler::SetLowSettings() { PersistManager::Instance()->SetQualitySetting(kLow); }

// The float divisor keeps the fraction: 3500 MB gives about 3.42, not 3.
float QualityHandler::RamAsGb() { return platform::Device::MemoryMegabytes() / 1024.0f; }

void QualityHandler::SetTargetFramerate() { engine::Quality().targetFrameRate = kTargetFrameRate; }
void QualityHandler::FixSkinWeights() { engine::Quality().skinWeights = kSkinWeights; }

// Reads the engine's live values, not the presets, so changes made elsewhere, such as by the
// slider, show up. Arguments fill the braces in order, so a new line of text needs its argument at
// the same place.
std::string QualityHandler::GetQualitySettings() {
    const engine::QualitySettings& quality = engine::Quality();
    return fmt::format(
        "=== Current Quality Settings ===\n"
        "Quality Level: {}\n"
        "Shadows: {}\n"
        "AntiAliasing: {}x\n"
        "Anisotropic Filtering: {}\n"
        "Texture Mipmap Limit (0=FullRes): {}\n"
        "LOD Bias: {}\n"
        "VSync Count: {}\n"
        "Target Frame Rate: {}\n"
        "Current skin weight setting: {}\n"
        "Can apply auto low settings: {}\n"
        "Ram as GB: {}\n",
        quality.level, engine::EnumName(quality.shadows), quality.antiAliasing,
        engine::EnumName(quality.anisotropicFiltering), quality.textureMipmapLimit, quality.lodBias, quality.vSyncCount,
        quality.targetFrameRate, quality.skinWeights, CanApplyAutoLowSettings() ? "True" : "False", RamAsGb());
}

std::vector<DebugSliderData> QualityHandler::GetData() const {
    // The slider starts from the live rate. SetValues looks the entry up by this same id.
    return {{kMaxFpsId, static_cast<float>(engine::Quality().targetFrameRate), 0, {10, 165}}};
}

void QualityHandler::SetValues(const Values& data) {
    // Drops the fraction, so 59.9 becomes 59. The rate is not saved here, and the next start sets
    // 60 again.
    engine::Quality().targetFrameRate = engine::TruncateToInt(data.at(kMaxFpsId).value);
}

// Checked once, and the whole object is destroyed, so raising the quality later does not bring it
// back.
void QualitySettingListener::OnCreate() {
    if (PersistManager::Instance()->QualitySetting() != QualityHandler::kHigh) engine::Destroy(GetObject());
}

}  // namespace game
