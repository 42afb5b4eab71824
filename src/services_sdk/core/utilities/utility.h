#pragma once

namespace OrbiskSDK {

class IApplicationLifeCycle {
public:
    virtual ~IApplicationLifeCycle() = default;

    virtual void OnPauseChanged(bool pauseStatus) = 0;
    virtual void OnFocusChanged(bool hasFocus) = 0;
};

/// A helper that the core switches on at the start and tells of pause and focus.
class IUtility : public IApplicationLifeCycle {
public:
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;
    virtual void Init(bool isEnabled) { SetIsEnabled(isEnabled); }
};

}  // namespace OrbiskSDK
