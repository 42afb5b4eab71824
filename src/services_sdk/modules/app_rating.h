#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "services_sdk/data/contracts.h"
#include "services_sdk/modules/base_module.h"

namespace engine {
class FieldList;
}

namespace OrbiskSDK {

class AppRating;

struct AppRatingConfig {
    bool IsEnabled = false;
    bool IsTimeBased = false;
    /// Seconds of play before the time-based prompt.
    int64_t ShowDelayTime = 0;
    std::string StoreId;
};

struct AppRatingSaveData {
    bool didShown = false;
    std::optional<std::string> lastShownDate;

    void Fields(engine::FieldList& f);
};

/// Asks for a rating once in an install's life, after a stretch of play.
class TimeBasedAppRating : public ISave<AppRatingSaveData> {
public:
    static constexpr char SaveKey[] = "app_rating";

    void Init(AppRating& appRating, const AppRatingConfig& config);

    const AppRatingSaveData& PersistData() const override { return _persistData; }
    void SaveData() override;
    void LoadData() override;

private:
    engine::Routine Update();
    void Show();

    AppRatingConfig _config;
    engine::Ref<AppRating> _appRating;
    float _timer = 0;
    bool _hasFired = false;
    AppRatingSaveData _persistData;
};

/// Asks the player for a rating through the store's review flow, or opens the store page when that fails.
class AppRating : public BaseModule<AppRating>, public IStarter<AppRatingConfig> {
public:
    static constexpr char LogPrefix[] = "AppRating";

    bool IsEnabled() const { return StarterConfig().IsEnabled; }
    void StartWith(const AppRatingConfig& config) override;

    void ShowRatingPopup();
    /// The same, whether or not the module is enabled.
    void ShowNativePopup();

private:
    engine::Routine Review();
    void FallBackToStorePage(const std::string& error) const;

    std::string _storeUrl;
    std::unique_ptr<TimeBasedAppRating> _timeBasedAppRating;
};

}  // namespace OrbiskSDK
