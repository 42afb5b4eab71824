/*
 * Gathers refused event names and writes them to the log on request. A request arrives through the
 * static OnLogClicked, which is heard only while the component is enabled. The first one also
 * subscribes to the refusals, so its report is empty, and from then on names are gathered even
 * while the component is disabled, until it is destroyed.
 */
#include "foundation/analytics/service_event_fail_listener.h"

#include <algorithm>

#include "engine/data/enum_names.h"
#include "engine/ui/button.h"

namespace game {

void ServiceEventFailListener::OnEnable() { OnLogClicked.Add(this, &ServiceEventFailListener::LoadStates); }
void ServiceEventFailListener::OnDisable() { OnLogClicked.Remove(this, &ServiceEventFailListener::LoadStates); }
void ServiceEventFailListener::OnDestroy() { AnalyticsManager::OnEventFailed.RemoveAll(this); }

void ServiceEventFailListener::LoadStates() {
    TryInitialize();
    engine::Log::Info("{}", LogStates());
}

void ServiceEventFailListener::TryInitialize() {
    if (std::exchange(_initialized, true)) return;

    // An entry for each type up front lets the report show the types without refusals as well.
    for (const auto type : engine::EnumValues<ServiceEventFailType>()) _eventLog.try_emplace(type);
    AnalyticsManager::OnEventFailed.Add(this, &ServiceEventFailListener::OnEventFailed);
}

void ServiceEventFailListener::OnEventFailed(ServiceEventFailType type, const std::string& eventId) {
    std::vector<std::string>& names = _eventLog[type];
    // A name refused again under the same type is listed once.
    if (std::ranges::find(names, eventId) == names.end()) names.push_back(eventId);
}

std::string ServiceEventFailListener::LogStates() const {
    std::string report = "Refused analytics events\n";
    for (const auto& [type, names] : _eventLog) {
        report += fmt::format("{}\n", engine::EnumName(type));
        for (const std::string& name : names) report += fmt::format("• {}\n", name);
        report += names.empty() ? "(no events)\n\n" : "\n";
    }
    return report;
}

void ServiceLogEventButton::OnStart() { button->onClick.Add(this, &ServiceLogEventButton::OnButtonClicked); }

}  // namespace game
