#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

class ActivityEffect;
class RemoteGameStateListener;
struct RemoteOnboardingData;

/// A one-time hint that the remote configuration switches on by its id. It waits for the record's condition, then
/// shows; once done, it is never shown again. It takes its object away when it is off, done or over, so it goes on
/// an object of its own.
class RemoteOnboardingItem : public engine::Component {
public:
    // Authored.
    std::string id;
    engine::Ref<RemoteGameStateListener> activityListener;

    void LoadOnboarding(const RemoteOnboardingData& data);
    /// The condition holds: the hint shows. It stops listening, so it shows at most once a run.
    void OnStateUpdated(bool state);
    /// Remembers the hint as done, and takes the object away.
    void CompleteOnboarding();

protected:
    void OnStart() override;

    virtual void OnOnboardingComplete() = 0;
    virtual void StartOnboarding() = 0;
    virtual void LoadListener() = 0;

private:
    void StopListening();
};

/// A hint that lights up a button until the player first presses it.
class ButtonClickOnboardingListener : public RemoteOnboardingItem {
public:
    // Authored.
    engine::Ref<engine::Button> button;
    /// The light.
    engine::Ref<ActivityEffect> activityEffect;

    /// Also before the light is on.
    void OnButtonClick() { CompleteOnboarding(); }
    bool IsHighlighted() const { return _isHighlighted; }

protected:
    void LoadListener() override;
    void StartOnboarding() override;
    void OnOnboardingComplete() override;
    void OnDestroy() override;

private:
    bool _isHighlighted = false;
};

}  // namespace game
