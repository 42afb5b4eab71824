#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services_sdk/data/enums.h"

namespace engine {
class FieldList;
}

namespace OrbiskSDK {

enum class UpdateType { Optional, Soft, Hard };

/// The backend's notice of a newer version.
struct AppUpdate {
    std::string updateType;
    std::string appVersion;
    std::string title;
    std::string message;
    std::string imageUrl;

    /// Optional when the text names no type.
    OrbiskSDK::UpdateType UpdateType() const;
    void Fields(engine::FieldList& f);
};

/// The backend's switches for this app. What its answer leaves out is off, not as in Default.
struct AppSettings {
    bool isEventCollectionEnabled = false;
    bool isPushNotificationEnabled = false;
    bool isHeatmapEnabled = false;
    bool isDiagnosticsEnabled = false;
    bool isRequestLogicEnabled = false;
    bool isReachabilityCheckEnabled = false;
    bool isMemoryUsageEnabled = false;
    /// An absence of more seconds than this ends the session.
    int focusInterval = 0;
    std::optional<AppUpdate> appUpdate;
    std::vector<std::string> disabledActivityKinds;
    std::vector<std::string> disabledEventNames;
    std::string storeId;
    double remoteConfigCacheExpireInHours = 0;

    /// In force while the backend has not answered.
    static AppSettings Default();

    bool HasDisabledEventName(std::string_view eventName) const;
    bool HasDisabledActivityKind(ActivityKind kind) const;
    bool HasDisabledActivityKind(std::string_view activityKind) const;
    void Fields(engine::FieldList& f);
};

}  // namespace OrbiskSDK
