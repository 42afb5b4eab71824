/*
 * Runs the session's life cycle and measures its length and playtime, which is the length less the
 * time spent away. Focus changes and explicit pauses feed ResumeSession, which either continues
 * the session or ends it and starts another. Starting and ending raise the callbacks that
 * MetadataTracker counts by, and StorePlaytime passes it the playtime not yet handed over.
 */
#include "services_sdk/core/utilities/session_utils.h"

#include <algorithm>

#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/metadata_tracker.h"
#include "services_sdk/core/utilities/orbisk_callbacks.h"
#include "services_sdk/core/utilities/orbisk_logger.h"
#include "services_sdk/core/utilities/utils.h"

namespace OrbiskSDK {
namespace {

constexpr char kTag[] = "Session";

}  // namespace

bool SessionUtils::ContainsState(std::initializer_list<SessionState> states) const {
    return std::ranges::any_of(states, [this](SessionState flag) { return Has(flag); });
}

int64_t SessionUtils::SessionTimeMilliseconds() const {
    if (!Has(Started)) return 0;
    // The session id is also its start time in milliseconds. While a session runs, the end time
    // normally belongs to an earlier one, so the current time is used. The comparison is strict
    // because ResumeSession can end one session and start the next within the same millisecond.
    return (_sessionId < _endTimestamp ? _endTimestamp : Utils::TimestampMilliseconds()) - _sessionId;
}

double SessionUtils::SessionTimeSeconds() const {
    return Utils::RoundToHundredths(Utils::ToSeconds(SessionTimeMilliseconds()));
}

double SessionUtils::SessionTimeMinutes() const {
    return Utils::RoundToHundredths(Utils::ToMinutes(SessionTimeMilliseconds()));
}

double SessionUtils::PlaytimeSeconds() const {
    // Unlike the session time, which is 0 once the session has ended, playtime stays readable by
    // using the end time. A session of 100 seconds with 30 away gives 70.
    const int64_t end = Has(Started) ? Utils::TimestampMilliseconds() : _endTimestamp;
    return Utils::RoundToHundredths(std::max(0.0, Utils::ToSeconds(end - _sessionId) - _unfocusTime));
}

double SessionUtils::PlaytimeMinutes() const { return Utils::RoundToHundredths(PlaytimeSeconds() / 60); }

void SessionUtils::StartSession() {
    if (Has(Started)) return OrbiskLogger::LogWarning("session is already started!", kTag);
    _sessionId = _lastFocusTimestamp = Utils::TimestampMilliseconds();
    _unfocusTime = _storedPlaytime = 0;
    // Assigned rather than added, which drops flags left from before. The state and times are set
    // before the event, so listeners already see the new session.
    _state = Started;
    OrbiskCallbacks::InvokeEvent(CallbackType::OnSessionStarted);
}

void SessionUtils::EndSession() {
    if (!Has(Started)) return OrbiskLogger::Log("session cannot be ended because it's is not started yet!", kTag);
    _endTimestamp = Utils::TimestampMilliseconds();
    _state = Ended;
    OrbiskCallbacks::InvokeEvent(CallbackType::OnSessionEnded);
}

void SessionUtils::PauseSession() {
    if (!Has(Started) || Has(Paused)) return;
    _state |= Paused;
    _pauseStartTime = Utils::TimestampMilliseconds();
}

void SessionUtils::ResumeSession() {
    if (!Has(Started)) return StartSession();
    // Still without focus, so no absence is counted yet; OnFocusChanged calls again when focus
    // returns.
    if (Has(Background)) return MarkResumed();
    if (Has(Paused)) {
        // A pause counts as absence but does not end the session, however long it lasted.
        CountAbsenceSince(_pauseStartTime);
        return MarkResumed();
    }
    // With an interval of 30, an absence of 20 or exactly 30 seconds continues the session, and
    // one of 45 starts a new one.
    if (CountAbsenceSince(_lastFocusTimestamp) <= Orbisk::AppSettings().focusInterval) return MarkResumed();
    EndSession();
    StartSession();
}

double SessionUtils::CountAbsenceSince(int64_t timestamp) {
    // Moved up, so that a second resume does not count the same stretch again.
    _lastFocusTimestamp = Utils::TimestampMilliseconds();
    // Held at zero in case the clock was set back, which would otherwise add playtime.
    const double seconds = std::max(0.0, Utils::ToSeconds(_lastFocusTimestamp - timestamp));
    _unfocusTime += seconds;
    return seconds;
}

void SessionUtils::OnFocusChanged(bool hasFocus) {
    if (hasFocus) {
        // Cleared first, or ResumeSession would take its background branch and count no absence.
        _state &= ~Background;
        return ResumeSession();
    }
    _state |= Background;
    StorePlaytime();
    _lastFocusTimestamp = Utils::TimestampMilliseconds();
}

void SessionUtils::StorePlaytime() {
    // Adds only what is new: at 50 seconds with 30 already stored, 20 go to the tracker, and a
    // second call at 50 adds 0.
    const double unstored = std::max(0.0, PlaytimeSeconds() - _storedPlaytime);
    _storedPlaytime += unstored;
    MetadataTracker::IncrementPlaytime(unstored, true);
}

}  // namespace OrbiskSDK
