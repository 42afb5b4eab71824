#pragma once

#include "engine/world/component.h"
#include "presentation/ui/toggles.h"

namespace game {

struct RemoteRewardData;
class TimerElement;

/// A machine that a world reward hands over: it rests small on the reward's place while the offer is out, and moves
/// to its working place at full size when the reward is claimed.
class RewardProp : public engine::Component {
public:
    // Authored.
    /// On while the prop works.
    ToggleStarterPack activityPack;
    /// The minimum working time.
    engine::Ref<TimerElement> timer;
    /// Where it works.
    engine::Ref<engine::Transform> showParent;
    /// Its scale while it rests.
    float hideScale = 0.85f;

    virtual void Init() = 0;
    virtual void ResetItems() = 0;
    virtual void SetActivity(bool state, bool animated) = 0;

    /// Sets to work; every claim waits its own minimum time.
    virtual void Earn(const RemoteRewardData& data);
    /// Back to rest at once.
    void Lose();
    /// Its present parent becomes its resting place.
    void LoadParent();
    void FitToParent(bool earned);

    bool IsActive() const { return isActive; }
    bool TimerFinished() const { return timerFinished; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnTimerFinished();

    bool timerFinished = false;
    engine::Ref<engine::Transform> _hideParent;
    bool taskProcessing = false;
    bool isActive = false;
};

}  // namespace game
