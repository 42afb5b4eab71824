#pragma once

#include <string>

#include "services_sdk/data/contracts.h"
#include "services_sdk/modules/base_module.h"

namespace OrbiskSDK {

struct OfflinePlayConfig {
    bool IsOfflinePlayEnabled = false;
    /// Seconds between checks.
    int NetworkCheckDuration = 0;
    std::string Title;
    std::string Message;
};

/// Where the game may not be played offline, watches the network and covers the game while there is none.
/// Otherwise it removes itself.
class OfflinePlay : public BaseModule<OfflinePlay>, public IStarter<OfflinePlayConfig> {
public:
    /// With true for connected: at the first check, and at every change.
    inline static engine::Event<bool> OnNetworkStatusChanged;

    static bool IsInternetConnected();
    static void ShowNetworkOfflineView();
    static void HideNetworkOfflineView();

    void StartWith(const OfflinePlayConfig& config) override;

private:
    engine::Routine CheckNetwork();
    void SetNetworkStatus(bool isConnected);

    bool _lastNetworkStatus = false;
    engine::RoutineHandle _check;
};

}  // namespace OrbiskSDK
