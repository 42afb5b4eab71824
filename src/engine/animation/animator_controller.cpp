/*
 * Builds the states, layers and transitions that an Animator plays, and picks the clips that a
 * state shows for given parameters. Building works by chained calls that look up parameter names
 * once and keep their indices, so a parameter has to be added before the state or transition that
 * uses it. While playing, conditions and blends are worked out from the animator's own values,
 * read by those indices.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

std::vector<Condition> Resolved(const AnimatorController& controller, std::vector<Condition> conditions) {
    for (Condition& condition : conditions) condition.parameterIndex = controller.ParameterIndex(condition.parameter);
    return conditions;
}

}  // namespace

Condition Condition::Negated() const {
    switch (test) {
        case Test::Equal: return {parameter, Test::Unequal, value};
        case Test::Unequal: return {parameter, Test::Equal, value};
        case Test::Above: return {parameter, Test::Below, value};
        case Test::Below: break;
    }
    return {parameter, Test::Above, value};
}

bool Condition::HoldsFor(float parameterValue) const {
    switch (test) {
        case Test::Equal: return parameterValue == value;
        case Test::Unequal: return parameterValue != value;
        case Test::Above: return parameterValue > value;
        case Test::Below: break;
    }
    return parameterValue < value;
}

// The id comes from _name because name has been moved from by then. The controller is kept by
// address, so it must outlive the state.
AnimatorState::AnimatorState(const AnimatorController& controller, std::string name, std::vector<BlendPoint> clips)
    : _controller(&controller), _name(std::move(name)), _id(_name), _clips(std::move(clips)) {}

AnimatorState& AnimatorState::To(AnimationId target, std::vector<Condition> conditions, float seconds) {
    _transitions.push_back({target, Resolved(*_controller, std::move(conditions)), seconds});
    return *this;
}

AnimatorState& AnimatorState::After(float passes, AnimationId target, std::vector<Condition> conditions,
                                    float seconds) {
    To(target, std::move(conditions), seconds);
    // Passes count from the state's start: 2.5 in a looping clip means halfway through its third
    // run.
    _transitions.back().exitTime = passes;
    return *this;
}

AnimatorState& AnimatorState::Speed(float factor) {
    _speed = factor;
    return *this;
}

// The parameter's value multiplies the factor from Speed: 2 and 0.5 give the normal pace, 0 stands
// still, and a product below 0 plays backwards.
AnimatorState& AnimatorState::SpeedFrom(const std::string& parameter) {
    _speedParameter = _controller->ParameterIndex(parameter);
    return *this;
}

// Called more than once, it multiplies the parameters: 0.5 and 4 blend at 2.
AnimatorState& AnimatorState::BlendBy(const std::string& parameter) {
    _blendParameters.push_back(_controller->ParameterIndex(parameter));
    return *this;
}

AnimatorState& AnimatorState::Silent() {
    _silent = true;
    return *this;
}

AnimatorState& AnimatorState::OnEnter(std::function<void(Animator&)> behaviour) {
    _onEnter.push_back(std::move(behaviour));
    return *this;
}

AnimatorState::Mix AnimatorState::MixFor(const std::vector<float>& parameters) const {
    if (_clips.empty()) return {};
    float value = 1;
    for (const std::size_t index : _blendParameters) value *= parameters[index];

    // Finds the first point that is not below the value, so the points must rise in threshold.
    // With 0, 2 and 6, a value of 3 lies between the second and third, a quarter of the way. At or
    // below the first threshold, both ends are the first clip.
    std::size_t upper = 0;
    while (upper + 1 < _clips.size() && _clips[upper].threshold < value) ++upper;
    const BlendPoint& from = _clips[upper == 0 ? 0 : upper - 1];
    const BlendPoint& to = _clips[upper];

    // Smoothed parameters only creep up to their goal, and a clip that hardly shows is not worth sampling.
    constexpr float kUnseen = 0.005f;
    const float share = InverseLerp(from.threshold, to.threshold, value);
    // Both pointers are borrowed from the state's own clips. A share of 0.997 becomes 1.
    return {from.clip.get(), to.clip.get(), share < kUnseen ? 0 : share > 1 - kUnseen ? 1 : share};
}

AnimatorLayer::AnimatorLayer(const AnimatorController& controller, std::string name, float weight,
                             std::vector<AnimationId> mask)
    : _controller(&controller), _name(std::move(name)), _weight(weight), _mask(std::move(mask)) {}

AnimatorState& AnimatorLayer::Add(const ClipPtr& clip) { return Add(clip->Name(), clip); }

AnimatorState& AnimatorLayer::Add(std::string name, ClipPtr clip) {
    return _states.emplace_back(*_controller, std::move(name), std::vector<BlendPoint>{{0, std::move(clip)}});
}

AnimatorState& AnimatorLayer::AddBlend(std::string name, const std::string& parameter, std::vector<BlendPoint> points) {
    return _states.emplace_back(*_controller, std::move(name), std::move(points)).BlendBy(parameter);
}

// MixFor gives no clips for such a state, yet it counts passes and takes transitions like the
// others.
AnimatorState& AnimatorLayer::AddEmpty(std::string name) {
    return _states.emplace_back(*_controller, std::move(name), std::vector<BlendPoint>{});
}

AnimatorLayer& AnimatorLayer::FromAny(AnimationId target, std::vector<Condition> conditions, float seconds) {
    _fromAny.push_back({target, Resolved(*_controller, std::move(conditions)), seconds});
    return *this;
}

const AnimatorState* AnimatorLayer::Find(AnimationId state) const {
    const auto found = std::ranges::find(_states, state, &AnimatorState::_id);
    return found == _states.end() ? nullptr : &*found;
}

// Layer 0 is thus there before another can be added, with the full weight that SetLayerWeight
// leaves alone.
AnimatorController::AnimatorController() { AddLayer("Base", 1); }

ControllerPtr AnimatorController::Playing(const ClipPtr& clip) {
    auto controller = Create();
    controller->Base().Add(clip);
    return controller;
}

AnimatorLayer& AnimatorController::AddLayer(std::string name, float weight, std::vector<AnimationId> mask) {
    return _layers.emplace_back(*this, std::move(name), weight, std::move(mask));
}

std::optional<std::size_t> AnimatorController::FindParameter(AnimationId id) const {
    for (std::size_t index = 0; index < _parameters.size(); ++index) {
        if (_parameters[index].id.hash == id.hash) return index;
    }
    return {};
}

// Throws where FindParameter gives nothing: a misspelt name stops the building, while an animator
// that is asked for it just ignores it.
std::size_t AnimatorController::ParameterIndex(const std::string& name) const {
    if (const auto index = FindParameter(name)) return *index;
    throw std::invalid_argument("Add the parameter " + name +
                                " to the controller before a state or transition uses it");
}

}  // namespace engine
