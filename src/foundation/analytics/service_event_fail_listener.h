#pragma once

#include <map>
#include <string>
#include <vector>

#include "foundation/analytics/analytics_manager.h"

namespace engine {
class Button;
}

namespace game {

/// For developers: collects the names that the second analytics service refused, from the first request on.
class ServiceEventFailListener : public engine::Component {
public:
    inline static engine::Event<> OnLogClicked;

    /// Writes the report to the log.
    void LoadStates();
    std::string LogStates() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void TryInitialize();
    void OnEventFailed(ServiceEventFailType type, const std::string& eventId);

    bool _initialized = false;
    std::map<ServiceEventFailType, std::vector<std::string>> _eventLog;
};

/// Asks for the report of refused events.
class ServiceLogEventButton : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Button> button;

    void OnButtonClicked() { ServiceEventFailListener::OnLogClicked.Raise(); }

private:
    void OnStart() override;
};

}  // namespace game
