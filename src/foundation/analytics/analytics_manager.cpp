/*
 * Joins five parts into one name per service and passes it on. SendEvent builds a lower-case name
 * with colons for the design service and the session recording, then may hand the same raw parts
 * to the five-part SendServiceEvent, which shortens them one by one, joins them with underscores
 * and checks the result. A refused name is not sent; it goes to the listeners of OnEventFailed
 * instead.
 */
#include "foundation/analytics/analytics_manager.h"

#include <algorithm>

#include "foundation/analytics/event_id.h"
#include "foundation/analytics/session_recording_manager.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/remote/remote_manager.h"
#include "platform/analytics/analytics_service.h"
#include "platform/analytics/design_events.h"
#include "platform/analytics/session_recorder.h"
#include "services_sdk/adapters/adapter_interfaces.h"
#include "services_sdk/core/orbisk.h"

namespace game {
namespace {

// Compared after shortening, separators included: a size of 40 passes and 41 is refused.
constexpr size_t kLongestServiceName = 40;

std::string Join(char separator, std::initializer_list<std::string_view> parts) {
    return fmt::format("{}", fmt::join(parts, std::string_view(&separator, 1)));
}

}  // namespace

void AnalyticsManager::RegisterInstance() {
    platform::DesignEvents::Get().Initialize();
    Singleton::RegisterInstance();
}

void AnalyticsManager::SendEvent(Part a1, Part b1, Part c1, Part d1, Part e1, bool sendServiceEvent) const {
    try {
        const std::string joined = Join(EventId::SeparatorDesign, {a1, b1, c1, d1, e1});
        const std::string name = designAbbreviation.GetValue(KelvoStudio::StringExtensions::ToLower(joined));
        // An exception from one step skips the steps after it, so the order decides which services
        // still get the event.
        SendDesignEvent(name);
        SendRecordingEvent(name);
        if (sendServiceEvent) SendServiceEvent(a1, b1, c1, d1, e1);
    } catch (const std::exception&) {
        // The event is lost, and the game goes on.
    }
}

void AnalyticsManager::SendServiceEvent(Part a1, Part b1, Part c1, Part d1, Part e1) const {
    const AbbreviationData& middle = serviceAbbreviation;
    const std::string name =
        Join(EventId::SeparatorService, {serviceAbbreviation1.GetValue(a1), middle.GetValue(b1), middle.GetValue(c1),
                                         middle.GetValue(d1), serviceAbbreviationEnding.GetValue(e1)});

    // Five parts bring four underscores of their own, so one left inside a part makes five and the
    // name is refused. A name that is also too long is reported only as Separator.
    if (CheckKeyCount(name, EventId::SeparatorService, EventId::ServiceSeparatorCount)) {
        OnEventFailed.Raise(ServiceEventFailType::Separator, name);
    } else if (name.size() > kLongestServiceName) {
        OnEventFailed.Raise(ServiceEventFailType::Length, name);
    } else {
        SendServiceEvent(name);
    }
}

void AnalyticsManager::SendServiceEvent(const std::string& eventId) {
    platform::AnalyticsService::Get().LogEvent(eventId);
}
void AnalyticsManager::SendDesignEvent(const std::string& eventId) {
    platform::DesignEvents::Get().SendDesignEvent(eventId);
}

void AnalyticsManager::SendRecordingEvent(const std::string& key) {
    if (!RemoteManager::Config().isSessionRecordingActive) return;

    // The counter arrives with the resident scene; events sent before that still reach the other services.
    if (!SessionRecordingManager::HasRecordingStarted() && SessionRecordingManager::HasInstance()) {
        // Counted before the event is sent, so an event that meets its condition starts the
        // recording first and is sent after that. Once the recording has started, counting stops.
        SessionRecordingManager::Instance()->OnEventProgressed(key);
    }
    platform::SessionRecorder::Get().SendCustomEvent(key);
}

void AnalyticsManager::SendAttributionEvent(const std::string& eventToken) {
    OrbiskSDK::Orbisk::AttributionAdapter()->TrackEvent(eventToken);
}

bool AnalyticsManager::CheckKeyCount(std::string_view input, char key, int amount) {
    return std::ranges::count(input, key) > amount;
}

}  // namespace game
