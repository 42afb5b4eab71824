/*
 * Counts watched events across runs and starts the recording when a count reaches its remote
 * condition. OnStart loads the counters and sets up the recorder before it checks the conditions,
 * because that check may start the recording at once. Later events arrive through
 * OnEventProgressed, which counts, checks and then asks for a delayed save.
 */
#include "foundation/analytics/session_recording_manager.h"

#include <algorithm>

#include "engine/storage/save_store.h"
#include "foundation/remote/remote_manager.h"
#include "platform/analytics/session_recorder.h"
#include "services_sdk/core/orbisk.h"

namespace game {
namespace {

using platform::SessionRecorder;

constexpr float kSaveDelay = 15;
// For an immediate start only the presence of this key among the conditions matters, not its
// number.
constexpr char kStartAtOnce[] = "start";

const auto& Conditions() { return RemoteManager::Config().sessionRecordingConditions; }

}  // namespace

void SessionRecordingManager::OnStart() {
    LoadData();
    SessionRecorder::Get().SetUp(SessionRecorder::ConfiguredOptions());
    SessionRecorder::Get().SetUserIdentifier(OrbiskSDK::Orbisk::OrbiskId());
    ControlAllEvents();
}

void SessionRecordingManager::StartRecord() {
    _hasRecordingStarted = true;
    SessionRecorder::Get().StartRecording();
}

void SessionRecordingManager::OnEventProgressed(const std::string& key) {
    int* count = _data.Find(key);
    // No counter means not watched: a condition added after loading gets its counter at the next
    // load.
    if (!count) return;

    ++*count;
    ControlRecording(key);
    SaveData();
}

void SessionRecordingManager::ControlRecording(const std::string& key) const {
    if (IsConditionMet(key)) StartRecord();
}

void SessionRecordingManager::ControlAllEvents() const {
    const bool atOnce = RemoteManager::Config().isSessionRecordingActive && Conditions().contains(kStartAtOnce);
    const auto isMet = [this](const auto& counter) { return IsConditionMet(counter.first); };
    if (atOnce || std::ranges::any_of(_data, isMet)) StartRecord();
}

bool SessionRecordingManager::IsConditionMet(const std::string& key) const {
    // A stored counter outlives its condition when the remote configuration changes.
    const int* needed = Conditions().Find(key);
    const int* count = _data.Find(key);
    // With a condition of 3 and 2 events counted in earlier runs, the next one gives 3 >= 3 and is
    // enough.
    return needed && count && *count >= *needed;
}

void SessionRecordingManager::LoadData() {
    _data = engine::SaveStore::LoadOrDefault(DataKey(), DataKey(), _data);
    // Adds only the missing counters; stored counts stay.
    for (const auto& [key, needed] : Conditions()) _data.TryAdd(key, 0);
}

void SessionRecordingManager::SaveData() {
    // A request that is already waiting will save this change too.
    if (!std::exchange(_hasRequestSent, true)) StartRoutine(SendRequest());
}

engine::Routine SessionRecordingManager::SendRequest() {
    co_await engine::RealSeconds(kSaveDelay);
    _hasRequestSent = false;
    engine::SaveStore::Save(DataKey(), _data, DataKey());
}

}  // namespace game
