/*
 * Sets up, loads, shows, hides and destroys the banner and the MRec. Both go through the same
 * code, with a View record that holds the type, enabling flag, ad unit and status; only their
 * loading differs. SetUpView subscribes to the events and starts the first load if the config asks
 * for it, and DestroyView takes the subscriptions back.
 */
#include "services_sdk/adapters/ad_mediation/ad_mediation_adapter.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/extensions.h"

namespace OrbiskAdMediation {

using namespace OrbiskSDK;
using platform::AdMediation;

void AdMediationAdapter::SetUpView(View& view, void (AdMediationAdapter::*load)()) {
    const std::string name = EnumExtensions::ToString(view.type);
    if (!(StarterConfig().*view.isEnabled) || StarterConfig().IsAdsOff) {
        view.status = AdUnitStatus::Destroyed;
        return LogAlways(name + " ad is disabled");
    }

    platform::AdEvents& events = AdMediation::Get().Events(view.unit.format);
    // The name is captured by value, since the handlers run after this method has returned.
    events.onLoaded.Add(this, [name] { Log(name + " ad loaded"); });
    events.onLoadFailed.Add(
        this, [name](const AdError& error) { Log(name + " ad failed to load with error code: " + error.name); });
    events.onClicked.Add(this, [name] { Log(name + " ad clicked"); });
    events.onRevenuePaid.Add(this, [name] { Log(name + " ad revenue paid"); });
    // Adds a second handler to the same revenue event: the one above logs, this one reports to
    // analytics.
    WatchRevenue(view.unit, view.type);
    if (StarterConfig().IsLoadAdsOnStart) (this->*load)();
}

void AdMediationAdapter::LoadBannerAd() {
    if (!StarterConfig().IsBannerAdsEnabled) return;
    // The same number fills all four channels, so 0 gives full transparency and 1 gives opaque
    // white.
    const float shade = OrbiskSettings::OrDefaults().isBannerBackgroundTransparent ? 0 : 1;
    AdMediation::Get().CreateView(_banner.unit);
    AdMediation::Get().SetViewParameter(_banner.unit, "adaptive_banner", "true");
    AdMediation::Get().SetViewBackground(_banner.unit, {shade, shade, shade, shade});
}

void AdMediationAdapter::LoadMRecAd() {
    if (StarterConfig().IsMRecAdsEnabled && !StarterConfig().IsAdsOff) return AdMediation::Get().CreateView(_mRec.unit);
    _mRec.status = AdUnitStatus::Destroyed;
    LogAlways("MREC ad is disabled");
}

void AdMediationAdapter::SetVisible(View& view, bool isVisible) {
    ThrowIfNotInitialized();
    if (StarterConfig().IsAdsOff || !CanServe(view)) return;
    isVisible ? AdMediation::Get().ShowView(view.unit) : AdMediation::Get().HideView(view.unit);
    // The status follows the request, not an answer from the service.
    view.status = isVisible ? AdUnitStatus::Showing : AdUnitStatus::Hidden;
}

void AdMediationAdapter::DestroyView(View& view) {
    if (!CanServe(view)) return;
    platform::AdEvents& events = AdMediation::Get().Events(view.unit.format);
    events.onLoaded.RemoveAll(this);
    events.onLoadFailed.RemoveAll(this);
    events.onClicked.RemoveAll(this);
    // Drops both revenue handlers, the log and the one from WatchRevenue.
    events.onRevenuePaid.RemoveAll(this);
    AdMediation::Get().DestroyView(view.unit);
    view.status = AdUnitStatus::Destroyed;
}

}  // namespace OrbiskAdMediation
