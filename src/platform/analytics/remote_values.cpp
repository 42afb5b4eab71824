/*
 * Serves remote values from a JSON file in separate steps. Fetch waits out the delay, then
 * FinishFetch sets the info and may read the file into the fetched map; readers see those values
 * only after Activate copies them to the active map. Defaults are stored apart and are not
 * consulted by Value.
 */
#include "platform/analytics/remote_values.h"

#include "engine/core/log.h"
#include "engine/data/asset_file.h"
#include "engine/storage/files.h"
#include "engine/storage/settings_file.h"
#include "platform/core/call_later.h"

namespace platform {
namespace {

const engine::Setting<LocalRemoteValues::Options> kOptions("remote_values", {});

}  // namespace

RemoteValues& RemoteValues::Local() { return LocalRemoteValues::Instance(); }

std::optional<std::string> RemoteValues::Value(const std::string& key) const {
    const std::string* value = Active().Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

void LocalRemoteValues::Options::Fields(engine::FieldList& f) {
    f("delay", delay);
    f("taskStatus", taskStatus);
    f("fetchStatus", fetchStatus);
    f("failureReason", failureReason);
    f("throttledSeconds", throttledSeconds);
}

LocalRemoteValues::LocalRemoteValues() : options(kOptions.Get()), file(engine::AssetPath("remote_config.json")) {}

LocalRemoteValues& LocalRemoteValues::Instance() {
    static LocalRemoteValues instance;
    return instance;
}

Task<> LocalRemoteValues::SetDefaults(Map defaults) {
    calls.Record("SetDefaults");
    _defaults = std::move(defaults);
    return AnswerLater(0, std::monostate());
}

Task<> LocalRemoteValues::Fetch(engine::TimeSpan cacheAge) {
    calls.Record("Fetch", {cacheAge.ToString()});
    _info.status = FetchStatus::Pending;
    // The task is a shared handle: the copy held by the callback finishes the one returned here.
    const Task<> fetch;
    // Only the delay is read now. The other options are read when the fetch finishes, so changes
    // made in between still count.
    CallLater(options.delay, [this, fetch] { FinishFetch(fetch); });
    return fetch;
}

void LocalRemoteValues::FinishFetch(const Task<>& fetch) {
    const engine::DateTime now = engine::DateTime::Now();
    // Replaces the whole record, so a failure reason or throttle time from an earlier fetch does
    // not linger.
    _info = {.status = options.fetchStatus, .fetchTime = now};
    if (_info.status == FetchStatus::Failure) {
        _info.failureReason = options.failureReason;
        // With the default of 3600 seconds, a fetch that fails at 12:00 is throttled until 13:00.
        _info.throttledUntil = now.AddSeconds(options.throttledSeconds);
    } else if (_info.status == FetchStatus::Success && !TryReadFile()) {
        _info.status = FetchStatus::Failure;
        _info.failureReason = FetchFailureReason::Error;
        // Returns before the switch, so an unreadable file fails the task whatever taskStatus
        // says.
        return fetch.Fail("The remote values could not be read.");
    }

    // Independent of the fetch status: the task can complete while the info reports Failure, so
    // callers have to check both.
    switch (options.taskStatus) {
        case TaskStatus::Cancelled: return fetch.Cancel();
        case TaskStatus::Failed: return fetch.Fail("The fetch failed.");
        default: return fetch.Complete();
    }
}

bool LocalRemoteValues::TryReadFile() {
    try {
        Map values;
        for (const engine::JsonReader& member : engine::JsonReader::Parse(engine::files::Read(file)).Members()) {
            if (member.IsNull()) {
                engine::Log::Warning("The remote parameter {} is null and keeps its default.", member.Key());
                continue;
            }
            values[member.Key()] = member.Text();
        }
        // Reached only when every member was read, so a broken file leaves the values of the last
        // good fetch in place.
        _fetched = std::move(values);
        return true;
    } catch (const std::runtime_error& error) {
        engine::Log::Error("The remote configuration {} cannot be used: {}", file, error.what());
        return false;
    }
}

Task<> LocalRemoteValues::Activate() {
    calls.Record("Activate");
    // A copy, so the fetched values can be activated again. Without an earlier fetch this empties
    // the active map, including anything put there by SetActive.
    _active = _fetched;
    return AnswerLater(0, std::monostate());
}

}  // namespace platform
