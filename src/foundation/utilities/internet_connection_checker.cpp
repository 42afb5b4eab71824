/*
 * Polls reachability on a timer and reports only changes. OnFrame collects time until checkTimer
 * is reached, then Check compares the new status with internetStatus; from NotSet, the first check
 * raises an event either way.
 */
#include "foundation/utilities/internet_connection_checker.h"

#include "engine/engine.h"
#include "engine/ui/ui_component.h"
#include "foundation/events/event_channel.h"
#include "platform/net/reachability.h"

namespace game {

void InternetConnectionChecker::OnStart() { _canvasGroup = GetComponentInParent<engine::CanvasGroup>(); }

void InternetConnectionChecker::OnFrame() {
    _timer += engine::Time::Delta();
    if (_timer < checkTimer) return;
    // The overshoot is dropped: with checkTimer 1 and frames of 0.4 seconds, a check comes every
    // 1.2 seconds.
    _timer = 0;
    Check();
}

void InternetConnectionChecker::Check() {
    const bool connected = platform::Reachability::Get().Status() != platform::NetworkStatus::NotReachable;
    const InternetStatus status = connected ? InternetStatus::Connected : InternetStatus::Disconnected;
    if (std::exchange(internetStatus, status) == status) return;
    (connected ? onConnected : onDisconnected)->Raise();
    if (_canvasGroup) _canvasGroup->SetInteractable(connected);
}

}  // namespace game
