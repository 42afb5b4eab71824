/*
 * Tracks the cleaners inside the trigger and works out whether anybody is cleaning and how long it
 * takes. Entering, leaving and the sweep in OnFrame change the list, and LoadData then refreshes
 * both values.
 */
#include "quests/cleaning/cleaner_state_controller.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/world/scene_object.h"
#include "quests/cleaning/table_cleaner.h"

namespace game {

void CleanerStateController::LoadData() {
    std::erase(_cleaners, nullptr);
    _hasCleaner = !_cleaners.empty();
    if (!_hasCleaner) return;
    _duration = kMaxDuration;
    // Cleaners of 0.8 and 0.5 give 0.5, while a single one of 1.5 is held to the starting value of
    // 1.
    for (const engine::Ref<TableCleaner>& cleaner : _cleaners) _duration = std::min(_duration, cleaner->duration);
}

void CleanerStateController::InvokeStateChange() {
    LoadData();
    // A copy: a listener may send its cleaner away.
    const auto cleaners = _cleaners;
    for (const engine::Ref<TableCleaner>& cleaner : cleaners) {
        if (cleaner) cleaner->InvokeStateChange(false);
    }
}

void CleanerStateController::OnFrame() {
    const auto isGone = [](const engine::Ref<TableCleaner>& cleaner) {
        return !cleaner || !cleaner->GetObject().ActiveInHierarchy();
    };
    if (std::ranges::none_of(_cleaners, isGone)) return;
    // The copy still holds the cleaners erased next, so those merely switched off can be told to
    // stop; destroyed ones are null and skipped.
    const auto cleaners = _cleaners;
    std::erase_if(_cleaners, isGone);
    for (const engine::Ref<TableCleaner>& cleaner : cleaners) {
        if (cleaner && isGone(cleaner)) cleaner->InvokeStateChange(false);
    }
    LoadData();
}

void CleanerStateController::OnTriggerEnter(engine::Collider& other) {
    const engine::Ref<TableCleaner> cleaner = other.GetComponent<TableCleaner>();
    // A cleaner already listed is neither added nor told to start again.
    if (!cleaner || std::ranges::find(_cleaners, cleaner) != _cleaners.end()) return;
    _cleaners.push_back(cleaner);
    // Refreshed before the cleaner is told, so a listener that reads HasCleaner already gets true.
    LoadData();
    cleaner->InvokeStateChange(true);
}

void CleanerStateController::OnTriggerExit(engine::Collider& other) {
    const engine::Ref<TableCleaner> cleaner = other.GetComponent<TableCleaner>();
    if (!cleaner) return;
    std::erase(_cleaners, cleaner);
    cleaner->InvokeStateChange(false);
    LoadData();
}

}  // namespace game
