/*
 * Checks connectivity at intervals and shows or hides a covering view to match. StartWith either
 * destroys the module or sets up the view and starts CheckNetwork, which passes the first status
 * and later changes to SetNetworkStatus.
 */
#include "services_sdk/modules/offline_play.h"

#include "platform/net/reachability.h"
#include "services_sdk/ui/offline_view.h"
#include "services_sdk/ui/orbisk_ui.h"

namespace OrbiskSDK {
namespace {

engine::Ref<OfflineView> View() {
    const engine::Ref<OrbiskUI> ui = OrbiskUI::Instance();
    return ui ? ui->OfflineView() : nullptr;
}

}  // namespace

bool OfflinePlay::IsInternetConnected() {
    return platform::Reachability::Get().Status() != platform::NetworkStatus::NotReachable;
}

void OfflinePlay::ShowNetworkOfflineView() {
    if (const auto view = View()) view->Show();
}

void OfflinePlay::HideNetworkOfflineView() {
    if (const auto view = View()) view->Hide();
}

void OfflinePlay::StartWith(const OfflinePlayConfig& config) {
    SetStarterConfig(config);
    if (config.IsOfflinePlayEnabled) return engine::Destroy(GetObject());
    if (const auto view = View()) view->Setup(config);
    // A second StartWith would otherwise leave two loops running.
    StopRoutine(_check);
    _check = StartRoutine(CheckNetwork());
}

engine::Routine OfflinePlay::CheckNetwork() {
    SetNetworkStatus(IsInternetConnected());
    while (true) {
        co_await engine::Seconds(StarterConfig().NetworkCheckDuration);
        // The status is a bool, so one that differs from the last must be its opposite; a steady
        // network raises no event.
        if (IsInternetConnected() != _lastNetworkStatus) SetNetworkStatus(!_lastNetworkStatus);
    }
}

void OfflinePlay::SetNetworkStatus(bool isConnected) {
    _lastNetworkStatus = isConnected;
    OnNetworkStatusChanged.Raise(isConnected);
    isConnected ? HideNetworkOfflineView() : ShowNetworkOfflineView();
}

}  // namespace OrbiskSDK
