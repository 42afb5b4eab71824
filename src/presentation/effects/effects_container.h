#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

/// One small authored reaction that can be played and undone.
class BaseAnimationEffect : public engine::Component {
public:
    virtual void PlayEffect() = 0;
    virtual void ResetEffect() = 0;
    virtual void SetAnimated(bool /*state*/) {}

    void SetActivity(bool state) { state ? PlayEffect() : ResetEffect(); }
};

/// A list of effects that a feature switches as one.
class EffectsContainer {
public:
    using Effects = std::vector<engine::Ref<BaseAnimationEffect>>;

    // Authored, in play order.
    Effects effects;

    bool LastActivity() const { return _lastActivity; }

    /// Plays or resets every effect that still exists.
    void SetActivity(bool state);
    /// Acts only on a change.
    void SetActivityOnce(bool state);
    void SetAnimated(bool state);
    void SetObjectActivity(bool state);

    /// Replaces the list with the effects on the active objects of a tree.
    void FindAnimationHelpers(const engine::Transform& root);
    void AddEffect(engine::Ref<BaseAnimationEffect> effect) { effects.push_back(effect); }
    void AddEffects(const Effects& list) { effects.insert(effects.end(), list.begin(), list.end()); }

private:
    bool _lastActivity = false;
};

}  // namespace game
