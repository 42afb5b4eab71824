/*
 * Turns two signals into analytics events while enabled: a new unlock is sent with the action
 * Unlock, and the first level start after it with Complete. Both go through SendEvent, which looks
 * up the event's second part by scene type.
 */
#include "foundation/levels/level_unlock_event_handler.h"

#include <algorithm>

#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/levels/level_references.h"
#include "foundation/levels/level_unlocker.h"

namespace game {

void LevelUnlockEventHandler::OnEnable() {
    LevelUnlocker::OnSceneUnlock.Add(this, &LevelUnlockEventHandler::OnSceneUnlock);
    LevelReferences::OnLevelUnlockSuccess.Add(this, &LevelUnlockEventHandler::OnLevelUnlockSuccess);
}

void LevelUnlockEventHandler::OnDisable() {
    LevelUnlocker::OnSceneUnlock.Remove(this, &LevelUnlockEventHandler::OnSceneUnlock);
    LevelReferences::OnLevelUnlockSuccess.Remove(this, &LevelUnlockEventHandler::OnLevelUnlockSuccess);
}

void LevelUnlockEventHandler::OnSceneUnlock(SceneType sceneType) const { SendEvent(sceneType, EventId::Unlock); }
// The success event carries no scene type, so the arrival is reported for Dig2.
void LevelUnlockEventHandler::OnLevelUnlockSuccess() const { SendEvent(SceneType::Dig2, EventId::Complete); }

void LevelUnlockEventHandler::SendEvent(SceneType sceneType, const std::string& action) const {
    const auto pair = std::ranges::find(eventPairs, sceneType, &UnlockSceneEventPair::sceneType);
    // A scene type without a pair is not reported; among duplicates the first pair counts.
    if (pair == eventPairs.end()) return;

    AnalyticsManager::Instance()->SendEvent(EventId::Block(), pair->id2, EventId::Unlock, EventId::Other, action, true);
}

}  // namespace game
