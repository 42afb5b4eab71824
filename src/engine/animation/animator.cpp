/*
 * Runs the layers of a controller, where each layer lists its playing states, the current one
 * last. Advance takes due transitions, moves the states on while gathering entered states and met
 * events, mixes their clips by weight, applies the pose and only then calls game code. Time is
 * counted in passes, so 1.5 is the middle of the second run through a clip. Layers point into the
 * controller, so a change of controller has to rebuild them through Restart.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/animation/animation_system.h"
#include "engine/world/scene_object.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// How many transitions a layer may take in one frame, so that a state that is only passed through never shows.
constexpr int kMaxHops = 4;
constexpr std::size_t kMaxFadingStates = 4;

/// The events that playing from one number of passes to another runs into, in the order met. The start counts
/// only for a state that has just begun, since otherwise the frame before has had it.
void CollectEvents(const AnimationClip& clip, double from, double to, bool includeStart,
                   std::vector<const ClipEvent*>& met) {
    const std::vector<ClipEvent>& events = clip.Events();
    if (events.empty()) return;

    const bool forwards = to >= from;
    const double low = std::min(from, to), high = std::max(from, to);
    // An event at the clip's very end falls on the start of the next pass. Playing backwards from
    // 1.5 to 1.0 meets it as pass 0 plus 1, so the walk begins one pass early. A new state that
    // starts forwards at 0 must not do so, or it would send the end event of a pass it never
    // played.
    const double firstPass = clip.IsLooping() ? std::floor(low) - (includeStart && forwards ? 0 : 1) : 0;
    const double lastPass = clip.IsLooping() ? std::floor(high) : 0;
    const std::size_t before = met.size();
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        for (const ClipEvent& event : events) {
            // In a clip of 2 seconds, an event at 0.5 lies at 0.25, 1.25 and so on; a step from
            // 1.2 to 1.25 meets it, and the next, from 1.25, does not.
            const double at = pass + event.time / clip.Length();
            if (at >= low && at <= high && (at != from || includeStart)) met.push_back(&event);
        }
    }
    // Only this call's events are turned round; met may already hold those of other layers.
    if (!forwards) std::reverse(met.begin() + static_cast<std::ptrdiff_t>(before), met.end());
}

}  // namespace

Animator::Animator(ControllerPtr controller) {
    executionOrder = kEngineOrder;
    SetController(std::move(controller));
}

void Animator::SetController(ControllerPtr controller) {
    // Filled while the old controller is still in place, since its indices tell where the old
    // values lie. A carried trigger is cleared by Restart.
    std::vector<float> parameters;
    if (controller) {
        for (const auto& parameter : controller->_parameters) {
            const auto known = _controller ? _controller->FindParameter(parameter.id) : std::nullopt;
            parameters.push_back(known ? _parameters[*known] : parameter.initial);
        }
    }
    _controller = std::move(controller);
    _parameters = std::move(parameters);
    Restart();
}

void Animator::SetFloat(AnimationId parameter, float value) {
    // A NaN would otherwise spread into the passes and blend shares computed from the parameters.
    if (!_controller || !std::isfinite(value)) return;
    if (const auto index = _controller->FindParameter(parameter)) _parameters[*index] = value;
}

void Animator::SetFloat(AnimationId parameter, float value, float dampTime, float deltaTime) {
    // With both times at 0.1, a step from 0 towards 1 reaches 0.63; two steps of 0.05 get just as
    // far, so the result does not hang on the frame rate.
    SetFloat(parameter, dampTime > 0 ? Lerp(GetFloat(parameter), value, 1 - std::exp(-deltaTime / dampTime)) : value);
}

float Animator::GetFloat(AnimationId parameter) const {
    const auto index = _controller ? _controller->FindParameter(parameter) : std::nullopt;
    return index ? _parameters[*index] : 0;
}

void Animator::Play(AnimationId state, int layer, float startPasses) {
    if (const auto [owner, found] = FindState(state, layer); found) owner->states = {{found, startPasses}};
}

void Animator::CrossFade(AnimationId state, float seconds, int layer) {
    if (const auto [owner, found] = FindState(state, layer); found) FadeTo(*owner, *found, seconds);
}

bool Animator::HasState(AnimationId state) const {
    return std::ranges::any_of(_layers, [state](const Layer& layer) { return layer.source->Find(state) != nullptr; });
}

std::string_view Animator::StateName(int layer) const {
    return HasLayer(layer) && !_layers[layer].states.empty()
               ? std::string_view(_layers[layer].states.back().state->Name())
               : "";
}

float Animator::StatePasses(int layer) const {
    return HasLayer(layer) && !_layers[layer].states.empty() ? static_cast<float>(_layers[layer].states.back().passes)
                                                             : 0;
}

float Animator::LayerWeight(int layer) const { return HasLayer(layer) ? _layers[layer].weight : 0; }

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer > 0 && HasLayer(layer)) _layers[layer].weight = Clamp01(weight);
}

void Animator::Advance(float seconds) {
    // Game code may swap the controller while its states and events are still being walked.
    const ControllerPtr inUse = _controller;
    Calls calls;
    TakeTransitions();
    for (Layer& layer : _layers) {
        if (layer.states.empty()) continue;
        AdvanceLayer(layer, seconds, calls);
        MixLayer(layer);
    }
    _mixer.Apply();
    Deliver(calls);
}

void Animator::OnEnable() { World::Get<AnimationSystem>().animators.Add(*this); }

void Animator::OnDisable() {
    World::Get<AnimationSystem>().animators.Remove(*this);
    // Reset here and not in OnEnable, so a Play on the disabled animator still counts once it is
    // enabled.
    Restart();
}

void Animator::Restart() {
    _layers.clear();
    if (!_controller) return;
    for (const AnimatorLayer& source : _controller->_layers) {
        Layer& layer = _layers.emplace_back(Layer{&source, source._weight});
        if (!source._states.empty()) layer.states.push_back({&source._states.front()});
    }
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_controller->_parameters[i].isTrigger) _parameters[i] = 0;
    }
}

bool Animator::HasLayer(int layer) const { return layer >= 0 && layer < LayerCount(); }

std::pair<Animator::Layer*, const AnimatorState*> Animator::FindState(AnimationId state, int layer) {
    for (int i = 0; i < LayerCount(); ++i) {
        if (layer != kAnyLayer && layer != i) continue;
        if (const AnimatorState* found = _layers[i].source->Find(state)) return {&_layers[i], found};
    }
    return {};
}

void Animator::FadeTo(Layer& layer, const AnimatorState& state, float seconds) {
    std::vector<PlayingState>& states = layer.states;
    // A state with a fade of 0 has not shown yet and is replaced: with A playing and B just begun,
    // a fade to C leaves A and C.
    if (states.back().fade == 0) states.pop_back();
    const PlayingState current = states.back();
    if (current.state == &state && state.IsLooping()) return;

    // From one gait to another, the legs keep their step.
    const bool keepsStep = !state._blendParameters.empty() && state._blendParameters == current.state->_blendParameters;
    if (seconds <= 0) states.clear();
    if (states.size() >= kMaxFadingStates) {
        states.erase(states.begin());
        // The new first state must cover fully, or the weights in MixLayer would no longer add up
        // to the layer's.
        states.front().fade = 1;
    }
    states.push_back(
        {&state, keepsStep ? current.passes - std::floor(current.passes) : 0, seconds, seconds > 0 ? 0.0f : 1.0f});
}

void Animator::TakeTransitions() {
    // Every layer sees a trigger in the frame in which one of them uses it.
    std::vector<float> afterAll;
    for (Layer& layer : _layers) {
        std::vector<float> afterLayer;
        // The first hop tests the frame's parameters, later ones a copy without the triggers this
        // layer has used, so one trigger cannot carry it from A to B and on to C. afterAll gathers
        // the used triggers of all layers and replaces the parameters at the end.
        for (int hop = 0; hop < kMaxHops && !layer.states.empty(); ++hop) {
            const Transition* transition = DueTransition(layer, hop == 0 ? _parameters : afterLayer);
            const AnimatorState* target = transition ? layer.source->Find(transition->target) : nullptr;
            if (!target) break;

            if (afterAll.empty()) afterAll = _parameters;
            if (hop == 0) afterLayer = _parameters;
            for (const Condition& condition : transition->conditions) {
                const std::size_t index = condition.parameterIndex;
                if (_controller->_parameters[index].isTrigger) afterAll[index] = afterLayer[index] = 0;
            }
            FadeTo(layer, *target, transition->seconds);
        }
    }
    if (!afterAll.empty()) _parameters = std::move(afterAll);
}

const Transition* Animator::DueTransition(const Layer& layer, const std::vector<float>& parameters) const {
    const PlayingState& current = layer.states.back();
    const auto isDue = [&](const Transition& transition) {
        if (transition.exitTime && current.passes < *transition.exitTime) return false;
        for (const Condition& condition : transition.conditions) {
            if (!condition.HoldsFor(parameters[condition.parameterIndex])) return false;
        }
        return true;
    };
    for (const Transition& transition : layer.source->_fromAny) {
        // Without a trigger, the conditions can hold for many frames and would start the current
        // state anew in each of them.
        if (isDue(transition) && (transition.target != current.state->_id || UsesTrigger(transition)))
            return &transition;
    }
    for (const Transition& transition : current.state->_transitions) {
        if (isDue(transition)) return &transition;
    }
    return nullptr;
}

bool Animator::UsesTrigger(const Transition& transition) const {
    return std::ranges::any_of(transition.conditions, [this](const Condition& condition) {
        return _controller->_parameters[condition.parameterIndex].isTrigger;
    });
}

void Animator::AdvanceLayer(Layer& layer, float seconds, Calls& calls) {
    std::size_t covered = 0;
    for (std::size_t i = 0; i < layer.states.size(); ++i) {
        PlayingState& playing = layer.states[i];
        const AnimatorState& state = *playing.state;
        const bool isNew = std::exchange(playing.isNew, false);
        if (isNew && !state._onEnter.empty()) calls.entered.push_back(&state);
        // Only a fade begun with more than 0 seconds is below 1, so this never divides by 0.
        // Backward play moves the fade on too.
        if (playing.fade < 1) playing.fade = Clamp01(playing.fade + std::abs(seconds) / playing.fadeSeconds);
        // Fades of 1, 0.6 and 1 leave only the third state, which hides the other two.
        if (playing.fade >= 1) covered = i;

        const AnimatorState::Mix mix = state.MixFor(_parameters);
        // Blends passes per second: halfway between clips of 1 and 0.5 seconds, that is 1.5. Both
        // clips share one pass count and so stay in step. A state without clips makes one pass a
        // second at normal speed, which lets After count seconds there.
        const float rate = mix.first ? Lerp(1 / mix.first->Length(), 1 / mix.second->Length(), mix.share) : 1;
        const float factor = state._speed * (state._speedParameter ? _parameters[*state._speedParameter] : 1);
        const double from = playing.passes;
        playing.passes += static_cast<double>(seconds) * rate * factor;

        // Only the current state is heard, and in a blend only the clip with the larger share, or
        // two walks would each send their footstep.
        const bool isHeard = i + 1 == layer.states.size() && layer.weight > 0 && !state._silent;
        if (isHeard && mix.first)
            CollectEvents(mix.share > 0.5f ? *mix.second : *mix.first, from, playing.passes, isNew, calls.events);
    }
    layer.states.erase(layer.states.begin(), layer.states.begin() + static_cast<std::ptrdiff_t>(covered));
}

void Animator::MixLayer(const Layer& layer) {
    float uncovered = layer.weight;
    bool showsAny = false;
    for (auto playing = layer.states.rbegin(); playing != layer.states.rend() && uncovered > 0; ++playing) {
        // Eases the fade: at 0.25 the current state gets 0.16 of the layer's weight, and a fully
        // faded-in one below it the other 0.84.
        const float weight = uncovered * playing->fade * playing->fade * (3 - 2 * playing->fade);
        uncovered -= weight;
        const AnimatorState::Mix mix = playing->state->MixFor(_parameters);
        // The weight is already spent, so an empty state still fades out the states beneath it.
        if (!mix.first) continue;
        _mixer.Add(GetObject(), *mix.first, mix.first->TimeAt(playing->passes), weight * (1 - mix.share),
                   layer.source->_mask);
        _mixer.Add(GetObject(), *mix.second, mix.second->TimeAt(playing->passes), weight * mix.share,
                   layer.source->_mask);
        showsAny = true;
    }
    if (showsAny) _mixer.EndLayer();
}

void Animator::Deliver(const Calls& calls) {
    for (const AnimatorState* state : calls.entered) {
        for (const auto& behaviour : state->_onEnter) Guarded(this, [&] { behaviour(*this); });
    }
    for (const ClipEvent* event : calls.events) GetObject().SendMessage(event->name, event->argument);
}

}  // namespace engine
