#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_mixer.h"
#include "engine/world/component.h"

namespace engine {

/// Plays a controller's states on its object and those below it, and sends their clip events to its object.
/// Unknown parameters, states and layers are harmless. Disabled, it holds its pose; enabled again, it starts from
/// the first states and weights, with its parameters as they were.
class Animator final : public Component {
public:
    static constexpr int kAnyLayer = -1;

    explicit Animator(ControllerPtr controller = nullptr);

    // Authored.
    float speed = 1;
    /// Goes on at a time scale of 0, as menus do.
    bool useRealTime = false;

    const ControllerPtr& Controller() const { return _controller; }
    /// Starts again with another controller. Parameters of the same name keep their values.
    void SetController(ControllerPtr controller);
    /// Looks up the animated objects again, after some were added or renamed.
    void Rebind() { _mixer.Release(); }

    void SetFloat(AnimationId parameter, float value);
    /// Moves the value part of the way; called in every frame, it covers most of it in `dampTime`.
    void SetFloat(AnimationId parameter, float value, float dampTime, float deltaTime);
    void SetInt(AnimationId parameter, int value) { SetFloat(parameter, static_cast<float>(value)); }
    void SetBool(AnimationId parameter, bool value) { SetFloat(parameter, value); }
    void SetTrigger(AnimationId parameter) { SetBool(parameter, true); }
    void ResetTrigger(AnimationId parameter) { SetBool(parameter, false); }
    float GetFloat(AnimationId parameter) const;
    int GetInt(AnimationId parameter) const { return RoundToInt(GetFloat(parameter)); }
    bool GetBool(AnimationId parameter) const { return GetFloat(parameter) != 0; }

    /// Starts a state at once, in the lowest layer that has it unless one is given.
    void Play(AnimationId state, int layer = kAnyLayer, float startPasses = 0);
    /// Fades to a state from its start. A looping state that is already playing just goes on.
    void CrossFade(AnimationId state, float seconds, int layer = kAnyLayer);
    bool HasState(AnimationId state) const;

    /// The state that a layer plays or is fading to, and the passes through it so far.
    std::string_view StateName(int layer = 0) const;
    float StatePasses(int layer = 0) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    float LayerWeight(int layer) const;
    /// A layer of weight 0 runs on unseen and sends no events. Layer 0 keeps its weight of 1.
    void SetLayerWeight(int layer, float weight);

    /// Moves on by scaled seconds, poses the objects and sends events. The engine calls it in every frame.
    void Advance(float seconds);

private:
    struct PlayingState {
        const AnimatorState* state;
        double passes = 0;
        float fadeSeconds = 0;
        /// How far it has covered the states before it, from 0 to 1.
        float fade = 1;
        bool isNew = true;
    };

    struct Layer {
        const AnimatorLayer* source;
        float weight;
        /// The last is the current one; those before it are fading out.
        std::vector<PlayingState> states;
    };

    /// Game code is called only after the frame's work is done, since it may change anything here.
    struct Calls {
        std::vector<const AnimatorState*> entered;
        std::vector<const ClipEvent*> events;
    };

    void OnEnable() override;
    void OnDisable() override;

    void Restart();
    bool HasLayer(int layer) const;
    std::pair<Layer*, const AnimatorState*> FindState(AnimationId state, int layer);
    static void FadeTo(Layer& layer, const AnimatorState& state, float seconds);

    void TakeTransitions();
    const Transition* DueTransition(const Layer& layer, const std::vector<float>& parameters) const;
    bool UsesTrigger(const Transition& transition) const;
    void AdvanceLayer(Layer& layer, float seconds, Calls& calls);
    void MixLayer(const Layer& layer);
    void Deliver(const Calls& calls);

    ControllerPtr _controller;
    std::vector<float> _parameters;
    std::vector<Layer> _layers;
    ClipMixer _mixer;
};

}  // namespace engine
