/*
 * Maps the backend's settings to their JSON keys, supplies the settings used before it answers,
 * and tells whether an event or activity is switched off. The disabled lists hold plain text, and
 * both activity lookups search the same list. Matches must be exact, including case.
 */
#include "services_sdk/data/app_settings.h"

#include <algorithm>

#include "engine/data/json.h"
#include "services_sdk/core/utilities/extensions.h"

namespace OrbiskSDK {

// The enum needs its namespace here, because inside the class the plain name means this method.
UpdateType AppUpdate::UpdateType() const { return EnumExtensions::ToEnum<OrbiskSDK::UpdateType>(updateType); }

void AppUpdate::Fields(engine::FieldList& f) {
    f("updateType", updateType);
    f("appVersion", appVersion);
    f("title", title);
    f("message", message);
    f("imageUrl", imageUrl);
}

AppSettings AppSettings::Default() {
    // Starts with every switch off, so event collection, heatmaps, diagnostics and memory usage
    // stay off.
    AppSettings settings;
    settings.isPushNotificationEnabled = true;
    settings.isRequestLogicEnabled = true;
    settings.isReachabilityCheckEnabled = true;
    settings.focusInterval = 300;
    // Stored through the same conversion as the lookup uses, so the texts agree. Install,
    // AdImpression and Iap remain enabled.
    for (const ActivityKind kind : {ActivityKind::Session, ActivityKind::Event, ActivityKind::AttUpdate}) {
        settings.disabledActivityKinds.push_back(EnumExtensions::ToSnakeCaseString(kind));
    }
    settings.remoteConfigCacheExpireInHours = 12;
    return settings;
}

bool AppSettings::HasDisabledEventName(std::string_view eventName) const {
    // An empty list disables nothing.
    return std::ranges::count(disabledEventNames, eventName) > 0;
}

bool AppSettings::HasDisabledActivityKind(ActivityKind kind) const {
    return HasDisabledActivityKind(EnumExtensions::ToSnakeCaseString(kind));
}

bool AppSettings::HasDisabledActivityKind(std::string_view activityKind) const {
    return std::ranges::count(disabledActivityKinds, activityKind) > 0;
}

void AppSettings::Fields(engine::FieldList& f) {
    f("isEventCollectionEnabled", isEventCollectionEnabled);
    f("isPushNotificationEnabled", isPushNotificationEnabled);
    f("isHeatmapEnabled", isHeatmapEnabled);
    f("isDiagnosticsEnabled", isDiagnosticsEnabled);
    f("isRequestLogicEnabled", isRequestLogicEnabled);
    f("isReachabilityCheckEnabled", isReachabilityCheckEnabled);
    f("isMemoryUsageEnabled", isMemoryUsageEnabled);
    f("focusInterval", focusInterval);
    f("appUpdate", appUpdate);
    f("disabledActivityKinds", disabledActivityKinds);
    f("disabledEventNames", disabledEventNames);
    f("storeId", storeId);
    f("remoteConfigCacheExpireInHours", remoteConfigCacheExpireInHours);
}

}  // namespace OrbiskSDK
