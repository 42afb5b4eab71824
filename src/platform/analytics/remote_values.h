#pragma once

#include <optional>
#include <string>

#include "engine/data/date_time.h"
#include "engine/data/ordered_map.h"
#include "platform/core/call_log.h"
#include "platform/core/service.h"
#include "platform/core/task.h"

namespace engine {
class FieldList;
}

namespace platform {

enum class FetchStatus { Pending, Success, Failure };
enum class FetchFailureReason { None, Error, Throttled };

/// How the last fetch went.
struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    FetchFailureReason failureReason = FetchFailureReason::None;
    engine::DateTime fetchTime;
    engine::DateTime throttledUntil;
};

/// The remote-configuration service. Every value is a text; an object or a list is the text of its JSON.
class RemoteValues : public Service<RemoteValues> {
public:
    using Map = engine::OrderedMap<std::string, std::string>;

    static RemoteValues& Local();

    virtual Task<> SetDefaults(Map defaults) = 0;
    /// Values no older than `cacheAge` may be served without a request. Info tells how it went.
    virtual Task<> Fetch(engine::TimeSpan cacheAge) = 0;
    virtual FetchInfo Info() const = 0;
    /// Puts the fetched values in force.
    virtual Task<> Activate() = 0;
    /// The fetched values in force, without the defaults.
    virtual const Map& Active() const = 0;

    std::optional<std::string> Value(const std::string& key) const;
};

/// Fetches from a JSON file, so it needs no network.
class LocalRemoteValues : public RemoteValues {
public:
    /// The setting "remote_values".
    struct Options {
        double delay = 0;
        /// How the fetch's task ends. It always does: Pending counts as Completed.
        TaskStatus taskStatus = TaskStatus::Completed;
        /// With anything but Success the file is not read.
        FetchStatus fetchStatus = FetchStatus::Success;
        FetchFailureReason failureReason = FetchFailureReason::Error;
        double throttledSeconds = 3600;

        void Fields(engine::FieldList& f);
    };

    static LocalRemoteValues& Instance();

    Options options;
    /// The full path of the JSON object to serve; at first, the shipped one.
    std::string file;
    CallLog calls;

    const Map& Defaults() const { return _defaults; }
    /// Puts values in force without a fetch.
    void SetActive(Map values) { _active = std::move(values); }

    Task<> SetDefaults(Map defaults) override;
    Task<> Fetch(engine::TimeSpan cacheAge) override;
    FetchInfo Info() const override { return _info; }
    Task<> Activate() override;
    const Map& Active() const override { return _active; }

private:
    LocalRemoteValues();

    void FinishFetch(const Task<>& fetch);
    bool TryReadFile();

    Map _defaults;
    Map _fetched;
    Map _active;
    FetchInfo _info;
};

}  // namespace platform
