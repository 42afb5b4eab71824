#pragma once

#include <string>
#include <string_view>

#include "foundation/core/singleton.h"
#include "foundation/extensions/abbreviation_data.h"

namespace game {

/// Why the second analytics service would refuse a name.
enum class ServiceEventFailType { Length, Separator };

/// Sends the game's five-part events: always as a design event, to the session recording while that is switched on,
/// and on request, shortened, to the second analytics service.
class AnalyticsManager : public KelvoStudio::Singleton<AnalyticsManager> {
public:
    using Part = std::string_view;

    inline static engine::Event<ServiceEventFailType, const std::string&> OnEventFailed;

    // Authored.
    /// Applied to the whole name, after lower-casing.
    AbbreviationData designAbbreviation;
    /// For the second service's first part, its middle three and its last. They must leave no underscore.
    AbbreviationData serviceAbbreviation1;
    AbbreviationData serviceAbbreviation;
    AbbreviationData serviceAbbreviationEnding;

    /// Never fails: analytics must not disturb play.
    void SendEvent(Part a1, Part b1, Part c1, Part d1, Part e1, bool sendServiceEvent) const;
    void SendServiceEvent(Part a1, Part b1, Part c1, Part d1, Part e1) const;

    // These send a name as it is.
    static void SendServiceEvent(const std::string& eventId);
    static void SendDesignEvent(const std::string& eventId);
    static void SendRecordingEvent(const std::string& key);
    static void SendAttributionEvent(const std::string& eventToken);

    /// Whether the character occurs more than `amount` times.
    static bool CheckKeyCount(std::string_view input, char key, int amount);

private:
    void RegisterInstance() override;
};

}  // namespace game
