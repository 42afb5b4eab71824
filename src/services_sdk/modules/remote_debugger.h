#pragma once

#include <string>

#include "engine/data/json.h"
#include "services_sdk/core/utilities/dictionary.h"
#include "services_sdk/core/utilities/singleton.h"

namespace OrbiskSDK {

/// Knows whether this is one of the developers' own devices, which the remote configuration lists.
class RemoteDebugger : public Singleton<RemoteDebugger> {
public:
    /// Labels mapped to advertising ids. An empty map changes nothing.
    void SetPremiumUsers(Dictionary premiumUsers);
    bool IsPremiumUser() const { return _isPremiumUser; }

    /// Keeps fetched values out of the typed configuration, so that the built-in defaults stay in force.
    bool IsRemoteConfigExcluded() const { return _isRemoteConfigExcluded; }
    void SetIsRemoteConfigExcluded(bool isExcluded) { _isRemoteConfigExcluded = isExcluded; }

private:
    void CheckPremiumUser();

    std::string _advertisementId;
    Dictionary _premiumUsers;
    bool _isRemoteConfigExcluded = false;
    bool _isPremiumUser = false;
};

}  // namespace OrbiskSDK
