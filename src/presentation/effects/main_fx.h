#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

/// An effect that is either on or off.
class MainFX : public engine::Component {
public:
    /// Acts only on a change.
    void SetState(bool state);

    virtual void Play() = 0;
    virtual void Stop() = 0;

private:
    bool _isActive = false;
};

/// Shows objects while it is on.
class ObjectFX : public MainFX {
public:
    // Authored.
    std::vector<engine::Ref<engine::SceneObject>> objects;

    void Play() override { SetObjectsActive(true); }
    void Stop() override { SetObjectsActive(false); }

private:
    void SetObjectsActive(bool state);
};

/// An effect on a target's scale, which is 1 again when it stops.
class TweenFx : public MainFX {
public:
    // Authored.
    float duration = 0.35f;
    engine::Ref<engine::Transform> target;

    void Stop() override;
    void OnTweenComplete() { SetState(false); }
};

/// One punch, after which it is off again. It runs while the game is paused too.
class PunchFx : public TweenFx {
public:
    // Authored.
    float punchValue = 0.03f;

    void Play() override;
};

/// Pulses for as long as it is on.
class ScaleLoopFX : public TweenFx {
public:
    // Authored.
    float scale = 1.03f;

    void Play() override;
};

/// Effects that are switched together.
struct FXHandler {
    std::vector<engine::Ref<MainFX>> fxList;

    void SetState(bool state) const;
};

}  // namespace game
