#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/math/color.h"
#include "platform/core/service.h"

namespace platform {

enum class AdFormat { Banner, Interstitial, Rewarded, MRec };

/// One slot for ads, as it is set up at the mediation service.
struct AdUnit {
    AdFormat format = AdFormat::Banner;
    std::string id;
};

/// What the service tells of one ad.
struct AdInfo {
    /// In US dollars.
    double revenue = 0;
    std::string networkName;
    std::string adUnitId;
    std::string placement;
    std::string networkPlacement;
    std::string adFormat;
    std::string creativeId;
};

struct AdError {
    int code = 0;
    std::string name;
    std::string message;
};

/// What happens to the ads of one format.
struct AdEvents {
    engine::Event<const AdInfo&> onLoaded;
    engine::Event<const AdError&> onLoadFailed;
    /// No onHidden follows.
    engine::Event<const AdError&> onDisplayFailed;
    engine::Event<const AdInfo&> onClicked;
    engine::Event<const AdInfo&> onRevenuePaid;
    /// Ahead of onHidden, unless the ad was skipped.
    engine::Event<const AdInfo&> onRewardReceived;
    engine::Event<const AdInfo&> onHidden;
};

struct AdMediationConfig {
    bool verboseLogging = false;
    bool creativeDebugger = false;
    std::string sdkKey;
    std::string userId;
    std::map<std::string, std::string> extraParameters;
    /// Without a value the service does as it likes.
    std::optional<bool> callBackOnMainThread;
};

/// The service that fetches ads from the networks and shows them.
class AdMediation : public Service<AdMediation> {
public:
    static AdMediation& Local();

    /// With whether the start succeeded.
    engine::Event<bool> onInitialized;

    AdEvents& Events(AdFormat format) { return _events[format]; }

    virtual void Start(const AdMediationConfig& config) = 0;

    // Full-screen ads. One is ready from its load until it is shown.
    virtual void Load(const AdUnit& unit) = 0;
    virtual bool IsReady(const AdUnit& unit) const = 0;
    virtual void Show(const AdUnit& unit) = 0;

    // Banners and MRecs. A new one is hidden, at the bottom centre of the screen.
    virtual void CreateView(const AdUnit& unit) = 0;
    virtual void SetViewParameter(const AdUnit& unit, const std::string& key, const std::string& value) = 0;
    virtual void SetViewBackground(const AdUnit& unit, engine::Color color) = 0;
    virtual void ShowView(const AdUnit& unit) = 0;
    virtual void HideView(const AdUnit& unit) = 0;
    virtual void DestroyView(const AdUnit& unit) = 0;

    virtual void ShowDebugger() = 0;
    /// Tablets get a taller banner.
    virtual bool IsTablet() const = 0;

private:
    std::map<AdFormat, AdEvents> _events;
};

}  // namespace platform
