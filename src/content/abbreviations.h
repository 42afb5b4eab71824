#pragma once

namespace game {
class AnalyticsManager;
}

namespace content {

/// Fills in the four tables that fit event names to the analytics services.
void SetAbbreviations(game::AnalyticsManager& analytics);

}  // namespace content
