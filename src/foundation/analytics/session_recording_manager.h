#pragma once

#include <string>

#include "engine/data/ordered_map.h"
#include "foundation/core/singleton.h"
#include "foundation/saving/save_data.h"

namespace game {

/// Starts the session recording when the remote conditions say so: at once, or when a watched analytics event has
/// happened often enough over all runs.
class SessionRecordingManager : public KelvoStudio::Singleton<SessionRecordingManager>, public ISaveData {
public:
    static bool HasRecordingStarted() { return _hasRecordingStarted; }
    static void StartRecord();

    /// Counts the event if it is watched.
    void OnEventProgressed(const std::string& key);
    void ControlRecording(const std::string& key) const;
    void ControlAllEvents() const;

    std::string DataKey() const override { return "session_recording"; }
    /// Saves 15 real seconds from now, along with whatever changes until then.
    void SaveData() override;
    void LoadData() override;

private:
    void OnStart() override;
    bool IsConditionMet(const std::string& key) const;
    engine::Routine SendRequest();

    inline static bool _hasRecordingStarted = false;

    engine::OrderedMap<std::string, int> _data;
    bool _hasRequestSent = false;
};

}  // namespace game
