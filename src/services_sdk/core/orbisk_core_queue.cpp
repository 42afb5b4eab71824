/*
 * Carries events from the game to the backend and keeps those that could not be delivered. An
 * allowed event becomes a payload in `_queue`, which ProcessQueue empties through CallApi; failed
 * and restored requests wait in `_failedQueue` until they are due. Losing the focus sends what it
 * can and writes the remainder to a file, and regaining it reads that file back. User updates and
 * the avatar request skip both the queue and the event checks.
 */
#include "services_sdk/core/orbisk_core.h"
#include "services_sdk/core/orbisk_settings.h"
#include "services_sdk/core/utilities/diagnostic_utils.h"
#include "services_sdk/core/utilities/extensions.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/core/utilities/session_utils.h"
#include "services_sdk/core/utilities/storage.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {
namespace {

constexpr size_t kBatchSize = 10;
constexpr int kSecondsBetweenBatches = 3;

bool Refuse(const std::string& reason) {
    OrbiskLogger::LogWarning(reason);
    return false;
}

// Turns the request's text into the enum's spelling, such as att_update into AttUpdate. Without a
// kind, CanSendEvent checks only the event's name.
std::optional<ActivityKind> ActivityKindOf(const Request& request) {
    if (request.ActivityKind.empty()) return std::nullopt;
    return EnumExtensions::ToEnum<ActivityKind>(StringExtensions::ToPascalCase(request.ActivityKind));
}

}  // namespace

void OrbiskCore::SendCustomEvent(const std::string& eventName, int level, const std::string& levelName,
                                 int64_t levelTime, const OptionalParams& parameters) {
    SendActivityEvent(ActivityKind::Event, eventName, level, levelName, levelTime, parameters);
}

void OrbiskCore::SendActivityEvent(ActivityKind activityKind, const std::string& eventName, int level,
                                   const std::string& levelName, int64_t levelTime, const OptionalParams& parameters) {
    if (!CanSendEvent(eventName, activityKind)) return;
    EnqueueEvent(std::make_shared<EventPayload>(activityKind, eventName, level, levelName, levelTime, parameters));
}

void OrbiskCore::SendSdkEvent(ActivityKind activityKind, const std::string& eventName,
                              const OptionalParams& parameters) {
    SendActivityEvent(activityKind, eventName, -1, "", 0, parameters);
}

void OrbiskCore::ProgressionEvent(LevelStatus status, int level, const std::string& levelName,
                                  const OptionalParams& parameters) {
    int64_t levelTime = 0;
    // A start records the level and carries a time of 0. Any other status takes its time from that
    // record, so the start has to be reported first.
    if (status == LevelStatus::Start) {
        DiagnosticUtils::Instance().SetCurrentLevel(level, levelName);
    } else {
        levelTime = DiagnosticUtils::Instance().CalculateCurrentLevelTime();
    }
    SendCustomEvent(EnumExtensions::ToSnakeCaseString(status), level, levelName, levelTime, parameters);
}

void OrbiskCore::SendDiagnosticEvent(const std::string& eventName) {
    if (CanSendEvent(eventName, ActivityKind::Event)) EnqueueEvent(DiagnosticPayload::New(eventName));
}

void OrbiskCore::EnqueueEvent(std::shared_ptr<EventPayload> payload) {
    // The value is stamped when the event is queued, so it reflects that moment even if the
    // request goes out much later.
    payload->ltv = MetadataTracker::GetLtv(MetadataKind::Persistent);
    EnqueueRequest(Request::New(RequestType::Events, std::move(payload), "POST"));
}

void OrbiskCore::RequestUserUpdate() {
    StartRoutine(Api().Request(Request::New(RequestType::UserUpdate, UserPayload::New(), "PUT")));
}

platform::Task<AvatarResponse> OrbiskCore::GetAvatars() {
    const auto payload = std::make_shared<BasePayload>();
    payload->FillFields();
    // The callbacks hold copies of this handle, and completing or failing a copy settles the task
    // returned to the caller.
    const platform::Task<AvatarResponse> avatars;
    const auto fail = [avatars](const std::string& error) {
        OrbiskLogger::LogAlways(error, OrbiskLogType::Error);
        avatars.Fail(error);
    };
    const auto call = Api().RequestAsync<AvatarResponse>(Request::New(RequestType::UserAvatars, payload, "POST"));
    call.Then([avatars, fail](const auto& done) {
        if (!done.Succeeded()) return fail(done.Error());
        const Response<AvatarResponse>& response = done.Result();
        // An answer that arrives can still be a refusal or lack data; both fail the task, just as
        // a broken call does.
        if (!response.Success || !response.data) return fail("No avatars were received. " + response.ToString());
        avatars.Complete(*response.data);
    });
    return avatars;
}

bool OrbiskCore::CanSendEvent(const std::string& eventName, std::optional<ActivityKind> activityKind) {
    const OrbiskSettings& keys = OrbiskSettings::OrDefaults();
    if (keys.appId.empty() || keys.appSecret.empty()) {
        return Refuse("App id or app secret is not filled, make sure you enter keys to Orbisk settings.");
    }
    const OrbiskSDK::AppSettings& settings = AppSettings();
    if (!settings.isEventCollectionEnabled) return Refuse("Event collection was disabled from app settings.");
    // Must stay ahead of the two checks below: app_open passes even if its kind or name is
    // disabled, though not without keys or with event collection off.
    if (activityKind == ActivityKind::Event && eventName == OrbiskEvent::AppOpen) return true;
    if (activityKind && settings.HasDisabledActivityKind(*activityKind)) {
        return Refuse(
            fmt::format("Activity kind {} was disabled from remote app settings.", engine::EnumName(*activityKind)));
    }
    if (settings.HasDisabledEventName(eventName)) {
        return Refuse(fmt::format("Event {} was disabled from remote app settings.", eventName));
    }
    return true;
}

void OrbiskCore::EnqueueRequest(Request request) {
    OrbiskLogger::Log("Event queue " + request.ToString());
    _queue.push_back(std::move(request));
}

void OrbiskCore::CallApi(Request request) {
    OrbiskLogger::Log("CallApi: eventName: " + request.EventName);
    // Checked a second time because the settings may have changed since the event was queued, or
    // saved in an earlier run. The caller has already taken the request from its queue, so a
    // refusal here drops it.
    if (request.type == RequestType::Events && !CanSendEvent(request.EventName, ActivityKindOf(request))) {
        return OrbiskLogger::Log("no call api");
    }
    StartRoutine(Api().Request(std::move(request)));
}

// Forcing overrides only the pause flag. The second argument chooses how failed requests are
// retried: all due ones at once, or in batches by a routine, of which `_isProcessFailedBatch`
// allows one at a time. New requests are sent in order of arrival either way.
void OrbiskCore::ProcessQueue(bool forceToSend, bool isRequestLogicEnabled) {
    if (!forceToSend && !_isProcessQueue) return;
    if (!isRequestLogicEnabled) {
        RetryDueRequests();
    } else if (_isProcessFailedBatch) {
        StartRoutine(BatchPost());
    }
    while (!_queue.empty()) {
        Request request = std::move(_queue.front());
        _queue.pop_front();
        CallApi(std::move(request));
    }
}

// The index must be below the queue's size. Later requests move down one place, which is why both
// callers walk from the back.
Request OrbiskCore::TakeFailedRequest(size_t index) {
    Request request = std::move(_failedQueue[index]);
    _failedQueue.erase(_failedQueue.begin() + static_cast<ptrdiff_t>(index));
    return request;
}

void OrbiskCore::RetryDueRequests() {
    const int64_t now = Utils::TimestampMilliseconds();
    // Going backwards keeps the indexes still to be visited valid after a removal. A failure
    // appended during the loop lands behind the current position and waits for the next round.
    for (size_t i = _failedQueue.size(); i-- > 0;) {
        if (_failedQueue[i].IsDue(now)) CallApi(TakeFailedRequest(i));
    }
}

engine::Routine OrbiskCore::BatchPost() {
    _isProcessFailedBatch = false;
    // Goes on until the failed queue is empty, including rounds in which nothing was due or the
    // circuit breaker held everything back.
    while (!_failedQueue.empty()) {
        RetryBatch();
        OrbiskLogger::Log(fmt::format("BatchPost wait {}:", kSecondsBetweenBatches));
        co_await engine::Seconds(kSecondsBetweenBatches);
    }
    _isProcessFailedBatch = true;
}

void OrbiskCore::RetryBatch() {
    OrbiskLogger::Log("BatchPost start new batch");
    if (_isCircuitBreakerEnabled) return;
    const int64_t now = Utils::TimestampMilliseconds();
    // Taking the smaller value keeps the unsigned subtraction from wrapping. With 23 requests,
    // first is 13 and indexes 22 down to 13 are looked at; with 4 it is 0. Requests not yet due
    // use up places, so a batch may send fewer than ten.
    const size_t first = _failedQueue.size() - std::min(_failedQueue.size(), kBatchSize);
    for (size_t i = _failedQueue.size(); i-- > first;) {
        if (!_failedQueue[i].IsDue(now)) continue;
        Request request = TakeFailedRequest(i);
        OrbiskLogger::Log("BatchPost request: " + request.url);
        OrbiskLogger::Log(fmt::format("BatchPost batch count: {}", _failedQueue.size()));
        CallApi(std::move(request));
    }
}

// The order matters: normal sending stops, the closing events join the queue, the queue is sent,
// and what remains is saved.
void OrbiskCore::FlushQueueOnFocusLoss() {
    _isProcessQueue = false;
    SendSdkEvent(ActivityKind::Session, OrbiskEvent::SessionEnd,
                 Params::New().Set("duration", SessionUtils::Instance().SessionTimeSeconds()));
    SendDiagnosticEvent(OrbiskEvent::Diagnostic);
    DiagnosticUtils::Instance().Flush();
    // Forced, because the flag cleared above would otherwise make this call return at once.
    ProcessQueue(true, AppSettings().isRequestLogicEnabled);
    SaveQueue();
}

void OrbiskCore::SaveQueue() {
    _failedQueue.insert(_failedQueue.end(), _queue.begin(), _queue.end());
    _queue.clear();
    LogFailureOf([this] {
        // Memory is cleared only once the file is written; after a failed write the requests stay
        // in the failed queue.
        if (FileUtils::SaveToFile(FileType::OrbiskDataQueue, QueueData{_failedQueue})) _failedQueue.clear();
    });
}

void OrbiskCore::RebuildQueue() {
    // Set before the file is touched, so sending resumes even when there is no file or it cannot
    // be read.
    _isProcessQueue = true;
    LogFailureOf([this] {
        constexpr FileType kFile = FileType::OrbiskDataQueue;
        if (!FileUtils::IsFileExists(kFile)) {
            return OrbiskLogger::Log(fmt::format("File not exist {} yet.", engine::EnumName(kFile)));
        }
        std::optional<QueueData> stored = FileUtils::ReadFromFile<QueueData>(kFile);
        if (!stored) return;
        OrbiskLogger::Log("Queue " + engine::ToJson(*stored, engine::JsonForm::Wire));
        for (Request& request : stored->queue) {
            // Attempts made before the save no longer count. Restored requests join the failed
            // queue, so they go out by the retry path.
            request.tryCount = 0;
            _failedQueue.push_back(std::move(request));
        }
    });
}

void OrbiskCore::KeepLateFailures() {
    // The queue was saved when the focus went. What has failed since then would end with the process.
    if (_isProcessQueue || !_isReady || _failedQueue.empty()) return;
    // Reads the saved requests back behind the late ones, so the next write holds both: 4 saved
    // and 1 late give a file of 5.
    RebuildQueue();
    SaveQueue();
    // RebuildQueue has switched sending on; it must go off again, or the next late failure would
    // be turned away by the check above.
    _isProcessQueue = false;
}

}  // namespace OrbiskSDK
