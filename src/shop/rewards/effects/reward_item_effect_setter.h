#pragma once

#include <string>

#include "engine/world/component.h"
#include "shop/rewards/reward_item_action.h"

namespace game {

class BaseRewardItem;
class IdHolder;
class TimerElement;

/// Carries out the reward of one reward id in its level: a claim of that id turns the effect on, and it stays on until
/// its ending event has happened (and, for some, its minimum working time has run out).
class RewardItemEffectSetter : public engine::Component {
public:
    /// An effect of this id has started (true) or ended (false).
    inline static engine::Event<const std::string&, bool> OnEffectChanged;

    // Authored.
    engine::Ref<IdHolder> idHolder;
    /// The minimum working time. Optional: a setter without one ends on its event alone.
    engine::Ref<TimerElement> timerElement;

    const std::string& Id() const;
    bool EffectApplied() const { return effectApplied; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The base turns the effect on and starts the minimum working time; kinds add what they change.
    virtual void ApplyEffect(BaseRewardItem& item);
    /// The base turns the effect off; kinds undo what they changed.
    virtual void ClearEffect();
    virtual void StartTimer(BaseRewardItem& item);
    virtual void FinishTimer();
    /// Whether the effect may end now.
    virtual bool ConditionMatched() const { return conditionMatched; }

    /// The ending event has happened: ends the effect when it may end.
    void MatchCondition();
    /// The flags and the event of a start, for kinds without the base's timer.
    void MarkApplied();

    bool effectApplied = false;
    bool isTimerFinished = false;
    bool conditionMatched = false;

private:
    void OnActionTriggered(RewardItemAction action, BaseRewardItem& item);
    void OnTimerFinished() { FinishTimer(); }
};

}  // namespace game
