#include "engine/tween/tween.h"

#include <algorithm>

#include "engine/tween/tweens.h"

namespace engine {
namespace {

template <class Value>
void Set(uint64_t serial, Value TweenState::*member, std::type_identity_t<Value> value) {
    if (TweenState* state = Tweens::Find(serial)) state->*member = std::move(value);
}

void StartFrom(uint64_t serial, std::optional<Motion::Value> value) {
    if (TweenState* state = Tweens::Find(serial)) state->motion->From(value, state->relative);
}

void KillAll(const std::vector<TweenState*>& tweens) {
    for (TweenState* tween : tweens) tween->over = true;
}

void CompleteAll(const std::vector<TweenState*>& tweens, bool withCallbacks) {
    for (TweenState* tween : tweens) tween->Complete(withCallbacks);
}

}  // namespace

Tween Tween::Ease(engine::Ease ease, float overshoot) const {
    Set(_serial, &TweenState::ease, ease);
    Set(_serial, &TweenState::overshoot, overshoot);
    Set(_serial, &TweenState::curve, std::nullopt);
    return *this;
}

Tween Tween::Ease(Curve curve) const {
    if (!curve.keys.empty()) Set(_serial, &TweenState::curve, std::move(curve));
    return *this;
}

Tween Tween::Delay(float seconds) const {
    Set(_serial, &TweenState::delay, seconds > 0 ? seconds : 0);
    return *this;
}

Tween Tween::Loops(int count, Loop loop) const {
    Set(_serial, &TweenState::loops, count == 0 ? 1 : count);
    Set(_serial, &TweenState::loop, loop);
    return *this;
}

Tween Tween::Id(TweenId id) const {
    Set(_serial, &TweenState::id, std::move(id));
    return *this;
}

Tween Tween::Target(const Object& target) const {
    Set(_serial, &TweenState::target, target);
    return *this;
}

Tween Tween::RealTime(bool realTime) const {
    Set(_serial, &TweenState::realTime, realTime);
    return *this;
}

Tween Tween::Relative() const {
    Set(_serial, &TweenState::relative, true);
    return *this;
}

Tween Tween::From(float value) const {
    StartFrom(_serial, Motion::Value(value));
    return *this;
}

Tween Tween::From(Vector2 value) const {
    StartFrom(_serial, Motion::Value(value, 0, 0));
    return *this;
}

Tween Tween::From(Vector3 value) const {
    StartFrom(_serial, Motion::Value(value, 0));
    return *this;
}

Tween Tween::From(Color value) const {
    StartFrom(_serial, Motion::Value(value.r, value.g, value.b, value.a));
    return *this;
}

Tween Tween::From() const {
    StartFrom(_serial, std::nullopt);
    return *this;
}

Tween Tween::OnStart(const Object* owner, Callback callback) const {
    Set(_serial, &TweenState::onStart, {owner, std::move(callback)});
    return *this;
}

Tween Tween::OnUpdate(const Object* owner, Callback callback) const {
    Set(_serial, &TweenState::onUpdate, {owner, std::move(callback)});
    return *this;
}

Tween Tween::OnComplete(const Object* owner, Callback callback) const {
    Set(_serial, &TweenState::onComplete, {owner, std::move(callback)});
    return *this;
}

Tween Tween::OnLoop(const Object* owner, Callback callback) const {
    Set(_serial, &TweenState::onLoop, {owner, std::move(callback)});
    return *this;
}

void Tween::Kill() const { Set(_serial, &TweenState::over, true); }

void Tween::Complete() const {
    if (TweenState* state = Tweens::Find(_serial)) state->Complete(true);
}

void Tween::CompleteSilently() const {
    if (TweenState* state = Tweens::Find(_serial)) state->Complete(false);
}

void Tween::Pause() const { Set(_serial, &TweenState::paused, true); }
void Tween::Resume() const { Set(_serial, &TweenState::paused, false); }

float Tween::Progress() const {
    const TweenState* state = Tweens::Find(_serial);
    return state ? state->progress : 0;
}

Tween::operator bool() const { return Tweens::Find(_serial); }

Wait Tween::operator co_await() const {
    return {Wait::Kind::Finished, 0, [](uint64_t serial) { return !Tweens::Find(serial); }, _serial};
}

namespace tween {

void Kill(const TweenId& id) { KillAll(Tweens::WithId(id)); }
void Complete(const TweenId& id) { CompleteAll(Tweens::WithId(id), true); }
void CompleteSilently(const TweenId& id) { CompleteAll(Tweens::WithId(id), false); }
bool IsRunning(const TweenId& id) { return !Tweens::WithId(id).empty(); }

void KillOf(const Object& target) { KillAll(Tweens::WithTarget(target)); }
void CompleteOf(const Object& target) { CompleteAll(Tweens::WithTarget(target), true); }
void CompleteSilentlyOf(const Object& target) { CompleteAll(Tweens::WithTarget(target), false); }
bool IsRunningOn(const Object& target) { return !Tweens::WithTarget(target).empty(); }

}  // namespace tween
}  // namespace engine
