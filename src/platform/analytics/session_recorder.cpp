/*
 * Provides the single local recorder, created on first use, and gathers the set-up options from
 * two settings, which are read anew at each call.
 */
#include "platform/analytics/session_recorder.h"

#include "engine/storage/settings_file.h"

namespace platform {
namespace {

const engine::Setting<std::string> kProjectKey("session_recording_key", "");
const engine::Setting<int> kFrameRate("session_recording_frame_rate", 2);

}  // namespace

LocalSessionRecorder& SessionRecorder::Local() {
    static LocalSessionRecorder local;
    return local;
}

SessionRecorder::Options SessionRecorder::ConfiguredOptions() {
    return {.projectKey = kProjectKey.Get(), .frameRate = kFrameRate.Get()};
}

}  // namespace platform
