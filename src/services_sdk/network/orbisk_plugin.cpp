/*
 * Holds the parts of the plugin interface that need no native code: a fixed version, a tracking
 * request that only warns, and the entry for native events.
 */
#include "services_sdk/network/orbisk_plugin.h"

#include <fmt/format.h>

#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {

std::string OrbiskPlugin::GetSdkVersion() { return Orbisk::SdkVersion; }

void OrbiskPlugin::RequestPermissionForAppTracking() {
    OrbiskLogger::LogWarning("App Tracking Transparency is only supported for iOS platform.", "ATT");
}

void OrbiskPlugin::HandleBackgroundCallback(Text propsStr) {
    try {
        OrbiskCallbacks::ForwardEvent(propsStr);
    } catch (const std::exception& exception) {
        // Parsed only once forwarding has thrown, to put the event's name in the log. Text that
        // gives no dictionary has no name to report, so the method ends there.
        const std::optional<Dictionary> props = Utils::ParseDictionary(propsStr);
        if (!props) return;
        OrbiskLogger::LogError(fmt::format("Unable to notify due to an error in the callback '{}' due to exception: {}",
                                           Utils::GetStringFromDictionary(*props, "name"), exception.what()));
        OrbiskLogger::LogException(exception);
    }
}

}  // namespace OrbiskSDK
