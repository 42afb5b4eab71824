/*
 * Lets an event id through once and remembers it in a saved list. Both senders go through
 * TryClaim, so an id used by one is also spent for the other, whatever the parts are. The stored
 * list must be loaded before the first claim, because a claim saves the whole list and would
 * overwrite the earlier ids.
 */
#include "foundation/analytics/custom_event_handler.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/settings/game_settings.h"

namespace game {

void EventProgressionData::Fields(engine::FieldList& f) { f("excludedEventIdList", excludedEventIdList); }

void CustomEventHandler::OnStart() {
    if (!manualLoad) LoadData();
}

void CustomEventHandler::TrySendUniqueEvent(const std::string& id, Part a1, Part b1, Part c1, Part d1, Part e1,
                                            bool sendServiceEvent) {
    if (TryClaim(id)) AnalyticsManager::Instance()->SendEvent(a1, b1, c1, d1, e1, sendServiceEvent);
}

void CustomEventHandler::TrySendUniqueEvent(const std::string& id, Part a1, Part b1, Part c1, Part d1, Part e1, Part a2,
                                            Part b2, Part c2, Part d2, Part e2) {
    if (!TryClaim(id)) return;

    // False here, because the second service gets its own five parts from the next call.
    AnalyticsManager::Instance()->SendEvent(a1, b1, c1, d1, e1, false);
    AnalyticsManager::Instance()->SendServiceEvent(a2, b2, c2, d2, e2);
}

bool CustomEventHandler::TryClaim(const std::string& id) {
    if (std::ranges::count(eventProgressionData.excludedEventIdList, id) > 0) return false;

    // Recorded before sending, so an event that is then refused or lost is not tried again.
    AddId(id);
    return true;
}

void CustomEventHandler::AddId(const std::string& id) {
    eventProgressionData.excludedEventIdList.push_back(id);
    SaveData();
}

void CustomEventHandler::RemoveExcludedEventIds(std::string_view text) {
    // Matches anywhere in the id: "quest" removes both "quest_1" and "daily_quest", and an empty
    // text removes every id.
    std::erase_if(eventProgressionData.excludedEventIdList,
                  [text](const std::string& id) { return id.find(text) != std::string::npos; });
}

std::string CustomEventHandler::FilePath() const { return GameSettings::AppendFilePath(DataKey()); }

void CustomEventHandler::SaveData() { engine::SaveStore::Save(DataKey(), eventProgressionData, FilePath()); }

void CustomEventHandler::LoadData() {
    // The list in memory is the fallback, so it stays as it is when nothing is stored.
    eventProgressionData = engine::SaveStore::LoadOrDefault(DataKey(), FilePath(), eventProgressionData);
}

}  // namespace game
