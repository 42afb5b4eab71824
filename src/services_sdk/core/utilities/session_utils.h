#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "services_sdk/core/utilities/singleton.h"
#include "services_sdk/core/utilities/utility.h"

namespace OrbiskSDK {

/// The current play session: when it began, and how much of it was spent away or watching ads.
class SessionUtils : public Singleton<SessionUtils>, public IUtility {
public:
    /// Flags.
    enum SessionState { None = 0, Started = 1, Paused = 2, Resumed = 4, Background = 8, Ended = 16 };

    /// Sessions are kept either way; the core decides whether they are reported.
    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) override { _isEnabled = isEnabled; }

    /// A set of SessionState flags.
    int State() const { return _state; }
    bool ContainsState(std::initializer_list<SessionState> states) const;
    /// The session's start in Unix milliseconds; 0 before the first.
    int64_t SessionId() const { return _sessionId; }
    /// Seconds.
    double UnfocusTime() const { return _unfocusTime; }

    double SessionTimeSeconds() const;
    double SessionTimeMinutes() const;
    /// The session's time without the time away.
    double PlaytimeSeconds() const;
    double PlaytimeMinutes() const;

    void StartSession();
    void EndSession();
    /// For the length of a full-screen ad.
    void PauseSession();
    /// After an ad or an absence. An absence longer than the focus interval begins a new session.
    void ResumeSession();

    void OnFocusChanged(bool hasFocus) override;
    void OnPauseChanged(bool /*pauseStatus*/) override {}
    /// Sessions write no log of their own.
    void Log(std::string_view /*key*/) const {}

private:
    bool Has(SessionState flag) const { return (_state & flag) != 0; }
    int64_t SessionTimeMilliseconds() const;
    double CountAbsenceSince(int64_t timestamp);
    void MarkResumed() { _state = (_state & ~Paused) | Resumed; }
    void StorePlaytime();

    bool _isEnabled = true;
    int _state = None;
    int64_t _sessionId = 0;
    double _unfocusTime = 0;
    int64_t _endTimestamp = 0;
    int64_t _lastFocusTimestamp = 0;
    int64_t _pauseStartTime = 0;
    /// How much of this session's play time is already in the lifetime total.
    double _storedPlaytime = 0;
};

}  // namespace OrbiskSDK
