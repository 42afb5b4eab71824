/*
 * Decides whether the device's advertising id is among the values of a given map, and keeps the
 * answer for later queries. SetPremiumUsers stores the map and then runs the check, which reads
 * the id afresh unless the map is empty.
 */
#include "services_sdk/modules/remote_debugger.h"

#include <fmt/format.h>

#include <algorithm>

#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {

void RemoteDebugger::SetPremiumUsers(Dictionary premiumUsers) {
    _premiumUsers = std::move(premiumUsers);
    CheckPremiumUser();
}

void RemoteDebugger::CheckPremiumUser() {
    if (_premiumUsers.empty()) return OrbiskLogger::Log("No premium user");
    _advertisementId = Orbisk::GetAdvertisementId();
    const auto isThisDevice = [this](const auto& entry) {
        return Utils::InvariantCultureToString(entry.second) == _advertisementId;
    };
    // The values are compared, not the labels. Without the empty test, a blank entry would match a
    // device that gives no id.
    _isPremiumUser = !_advertisementId.empty() && std::ranges::any_of(_premiumUsers, isThisDevice);
    OrbiskLogger::Log(fmt::format("isPremiumUser: {}", FlagText(_isPremiumUser)));
}

}  // namespace OrbiskSDK
