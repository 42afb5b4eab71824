#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace engine {

class Animator;
class AnimatorController;
using ControllerPtr = std::shared_ptr<const AnimatorController>;

/// A test of one parameter. Make it with the functions of `when`.
struct Condition {
    enum class Test { Equal, Unequal, Above, Below };

    /// Holds exactly when this one does not, but for a float that equals the bound.
    Condition Negated() const;
    bool HoldsFor(float parameterValue) const;

    std::string parameter;
    Test test;
    float value;
    std::size_t parameterIndex = 0;
};

namespace when {
/// A bool is true, or a trigger is set.
inline Condition Is(std::string parameter) { return {std::move(parameter), Condition::Test::Unequal, 0}; }
inline Condition Not(std::string parameter) { return {std::move(parameter), Condition::Test::Equal, 0}; }
inline Condition Equals(std::string parameter, int value) {
    return {std::move(parameter), Condition::Test::Equal, static_cast<float>(value)};
}
inline Condition Above(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Above, value};
}
inline Condition Below(std::string parameter, float value) {
    return {std::move(parameter), Condition::Test::Below, value};
}
}  // namespace when

struct Transition {
    AnimationId target;
    std::vector<Condition> conditions;
    float seconds;
    /// The passes through its state that must be over first.
    std::optional<float> exitTime;
};

/// A clip of a state, and the value of the blend parameter at which it alone shows.
struct BlendPoint {
    float threshold;
    ClipPtr clip;
};

/// Shows one clip, a blend of several in step, or nothing, which lets the layers below show.
class AnimatorState {
public:
    static constexpr float kDefaultFade = 0.15f;

    AnimatorState(const AnimatorController& controller, std::string name, std::vector<BlendPoint> clips);

    /// Fades to another state of the layer once all conditions hold. The first that is due is taken.
    AnimatorState& To(AnimationId target, std::vector<Condition> conditions, float seconds = kDefaultFade);
    /// The same, but not before this many passes through the state: 1 is the end of its clip.
    AnimatorState& After(float passes, AnimationId target, std::vector<Condition> conditions = {},
                         float seconds = kDefaultFade);

    AnimatorState& Speed(float factor);
    AnimatorState& SpeedFrom(const std::string& parameter);
    /// Blends by this parameter; called again, by the product of them all.
    AnimatorState& BlendBy(const std::string& parameter);
    /// Sends no clip events, for a clip that another layer plays too.
    AnimatorState& Silent();
    AnimatorState& OnEnter(std::function<void(Animator&)> behaviour);

    const std::string& Name() const { return _name; }

private:
    friend class Animator;
    friend class AnimatorLayer;

    /// The one or two clips that show, and the second one's share.
    struct Mix {
        const AnimationClip* first = nullptr;
        const AnimationClip* second = nullptr;
        float share = 0;
    };

    Mix MixFor(const std::vector<float>& parameters) const;
    bool IsLooping() const { return _clips.empty() || _clips.front().clip->IsLooping(); }

    const AnimatorController* _controller;
    std::string _name;
    AnimationId _id;
    std::vector<BlendPoint> _clips;
    std::vector<std::size_t> _blendParameters;
    std::optional<std::size_t> _speedParameter;
    float _speed = 1;
    bool _silent = false;
    std::vector<Transition> _transitions;
    std::vector<std::function<void(Animator&)>> _onEnter;
};

/// A machine of states, which starts in the first one added.
class AnimatorLayer {
public:
    AnimatorLayer(const AnimatorController& controller, std::string name, float weight, std::vector<AnimationId> mask);

    /// A state named like its clip.
    AnimatorState& Add(const ClipPtr& clip);
    AnimatorState& Add(std::string name, ClipPtr clip);
    /// The points are in rising order.
    AnimatorState& AddBlend(std::string name, const std::string& parameter, std::vector<BlendPoint> points);
    AnimatorState& AddEmpty(std::string name);

    /// A transition from every state, tried before the state's own. Only a trigger restarts its target.
    AnimatorLayer& FromAny(AnimationId target, std::vector<Condition> conditions,
                           float seconds = AnimatorState::kDefaultFade);

    const std::string& Name() const { return _name; }
    const AnimatorState* Find(AnimationId state) const;

private:
    friend class Animator;

    const AnimatorController* _controller;
    std::string _name;
    float _weight;
    std::vector<AnimationId> _mask;
    std::deque<AnimatorState> _states;
    std::vector<Transition> _fromAny;
};

/// The parameters, layers and states that any number of animators can share. Declare parameters before using them.
///
///     auto door = AnimatorController::Create();
///     door->AddBool("Open");
///     door->Base().Add(shut).To("Opening", {when::Is("Open")});
///     door->Base().Add(opening).To("Shut", {when::Not("Open")});
class AnimatorController {
public:
    AnimatorController();
    AnimatorController(const AnimatorController&) = delete;
    AnimatorController& operator=(const AnimatorController&) = delete;

    static std::shared_ptr<AnimatorController> Create() { return std::make_shared<AnimatorController>(); }
    /// A controller that only plays one clip.
    static ControllerPtr Playing(const ClipPtr& clip);

    void AddFloat(std::string_view name, float initial = 0) { _parameters.push_back({name, initial, false}); }
    void AddInt(std::string_view name, int initial = 0) { AddFloat(name, static_cast<float>(initial)); }
    void AddBool(std::string_view name, bool initial = false) { AddFloat(name, initial); }
    /// A trigger stays set until a transition uses it.
    void AddTrigger(std::string_view name) { _parameters.push_back({name, 0, true}); }

    /// Layer 0, whose weight is always 1.
    AnimatorLayer& Base() { return _layers.front(); }
    /// A layer over the earlier ones. A mask names the only objects that it drives.
    AnimatorLayer& AddLayer(std::string name, float weight = 0, std::vector<AnimationId> mask = {});

    std::optional<std::size_t> FindParameter(AnimationId id) const;
    /// Throws for a parameter that was not declared.
    std::size_t ParameterIndex(const std::string& name) const;

private:
    friend class Animator;

    struct Parameter {
        AnimationId id;
        float initial;
        bool isTrigger;
    };

    std::vector<Parameter> _parameters;
    std::deque<AnimatorLayer> _layers;
};

}  // namespace engine
