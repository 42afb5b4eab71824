#pragma once

#include "engine/world/component.h"
#include "firstplay/devtools/debug_item.h"
#include "foundation/contracts/logger.h"
#include "presentation/scene/game_quality_data.h"

namespace game {

/// Applies the graphics quality that the player chose. A device with little memory is put on low at every start.
class QualityHandler : public engine::Component, public ILogger, public IDebugItem {
public:
    // The player record's values. Any but kHigh counts as low.
    static constexpr int kHigh = 0;
    static constexpr int kLow = 1;

    inline static engine::Event<> OnSettingsChanged;

    // Authored.
    CustomQualitySettings lowSettings, highSettings;

    static const GameQualityData& Data();

    void LoadRemoteData();
    void LoadState();
    void ApplySettingsByInt(int value);
    /// Values out of range are taken as the nearest there is.
    static void ApplySettings(const CustomQualitySettings& settings);

    static bool CanApplyAutoLowSettings();
    static void LoadDefaultLowSettings();
    static void SetLowSettings();
    static bool IsRamLower(int targetRamGb) { return RamAsGb() <= targetRamGb; }
    static float RamAsGb();
    static void SetTargetFramerate();
    static void FixSkinWeights();

    static std::string GetQualitySettings();
    std::string LogString() const override { return GetQualitySettings(); }
    std::vector<DebugSliderData> GetData() const override;
    void SetValues(const Values& data) override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
};

/// Marks decoration that is left out if the quality is low when it appears.
class QualitySettingListener : public engine::Component {
    void OnCreate() override;
};

}  // namespace game
