/*
 * Advances the world's tweens and finds them again by serial, id or target. Run adds the frame's
 * time to each tween and passes the sum to Seek, which takes off the delay and lets Advance work
 * out the pass, drive the motion and raise callbacks. Ending a tween here only sets its over flag;
 * the state stays in the list until a later Run erases it, so pointers from the lookups hold until
 * then.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/fault.h"
#include "engine/core/time.h"
#include "engine/world/world.h"

namespace engine {
namespace {

template <class Filter>
std::vector<TweenState*> Running(const std::vector<std::unique_ptr<TweenState>>& tweens, Filter filter) {
    std::vector<TweenState*> found;
    for (const auto& tween : tweens) {
        if (tween->IsRunning() && filter(*tween)) found.push_back(tween.get());
    }
    return found;
}

}  // namespace

void TweenState::Seek(double time, bool withCallbacks) {
    try {
        if (IsRunning() && Time::HasElapsed(time, delay)) Advance(std::max(0.0, time - delay), withCallbacks);
    } catch (...) {
        over = true;
        ReportFault(target);
    }
}

void TweenState::Complete(bool withCallbacks) {
    if (loops < 0) return;

    // Asked from inside its last update, it is about to complete anyway, and must not run that update again.
    const bool isEnding = progress == 1 && pass == loops - 1;
    if (!isEnding) return Seek(Length(), withCallbacks);
    // The outer Advance is still under way; the flag stops it before the callbacks that remain.
    if (!withCallbacks) over = true;
}

// Any callback or setter may kill or complete this tween, hence the tests in between.
void TweenState::Advance(double time, bool withCallbacks) {
    if (!std::exchange(begun, true)) {
        if (withCallbacks) Call(onStart);
        if (over) return;
        motion->Begin(relative);
    }

    const bool atEnd = loops >= 0 && Time::HasElapsed(time, double{duration} * loops);
    // With a duration of 2 and 3 loops, time 3.5 gives 1.75 passes: passNow is 1, progress 0.75,
    // and under Yoyo this odd pass runs backward with t at 0.25. A zero duration gives 0 passes
    // instead of a division by zero.
    const double passes = duration > 0 ? time / duration : 0;
    const int passNow = atEnd ? loops - 1 : TruncateToInt(passes);
    const auto isForward = [this](int number) { return loop == Loop::Restart || number % 2 == 0; };
    // A long step can cross several passes, and each is ended in turn: going from pass 0 to 3 ends
    // 0, 1 and 2. The min lets a seek to an earlier time move the pass back.
    for (pass = std::min(pass, passNow); pass < passNow && !over;) {
        motion->EndPass(loop, isForward(pass++), withCallbacks);
        if (withCallbacks && !over) Call(onLoop);
    }
    if (over) return;

    progress = atEnd ? 1 : static_cast<float>(passes - passNow);
    const float t = isForward(passNow) ? progress : 1 - progress;
    motion->Apply(curve ? curve->Evaluate(t * curve->Duration()) : Evaluate(ease, t, overshoot), withCallbacks);
    if (withCallbacks && !over) Call(onUpdate);
    if (over || !atEnd) return;

    // Set before the last callbacks, so that within them the tween already counts as ended. The
    // final pass gets its onLoop here, as the loop above stops short of it.
    over = true;
    if (!withCallbacks) return;
    Call(onLoop);
    Call(onComplete);
}

void TweenState::Call(const TweenCallback& callback) const {
    // An empty handle means that no owner was named, and the callback runs; a set handle that
    // yields no object means that the owner is destroyed.
    if (!callback.call || (!callback.owner && !callback.owner.GetHandle().IsEmpty())) return;
    Guarded(callback.owner ? callback.owner : target, callback.call);
}

TweenState* Tweens::Find(uint64_t serial) {
    if (serial == 0) return nullptr;
    const auto& tweens = World::Get<Tweens>()._tweens;
    // The search needs ascending serials: Add appends growing ones, and Run's erasing keeps their
    // order.
    const auto found = std::ranges::lower_bound(tweens, serial, {}, &TweenState::serial);
    return found != tweens.end() && (*found)->serial == serial && (*found)->IsRunning() ? found->get() : nullptr;
}

std::unique_ptr<TweenState> Tweens::Take(Tween tween) {
    TweenState* state = Find(tween._serial);
    if (!state) return nullptr;
    auto taken = std::make_unique<TweenState>(std::move(*state));
    state->over = true;
    return taken;
}

std::vector<TweenState*> Tweens::WithId(const TweenId& id) {
    // Tweens without an id carry the default one, so it would match all of them.
    if (id == TweenId()) return {};
    return Running(World::Get<Tweens>()._tweens, [&](const TweenState& tween) { return tween.id == id; });
}

std::vector<TweenState*> Tweens::WithTarget(const Object& target) {
    return Running(World::Get<Tweens>()._tweens, [&](const TweenState& tween) { return tween.target == &target; });
}

void Tweens::Run(Phase phase) {
    if (phase != Phase::Tweens) return;
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsRunning(); });
    // Counted once, so tweens added by callbacks wait for the next Run.
    const size_t count = _tweens.size();
    for (size_t i = 0; i < count; ++i) {
        TweenState& tween = *_tweens[i];
        // This frame's time passed before the tween was made; a wait begun with it does not count it either.
        if (tween.paused || tween.madeInFrame == Time::Frame()) continue;
        tween.elapsed += tween.realTime ? Time::RealDelta() : Time::Delta();
        tween.Seek(tween.elapsed, true);
    }
}

void Tweens::Reserve(int count) { World::Get<Tweens>()._tweens.reserve(count); }

uint64_t Tweens::Add(const Object* target, float seconds, std::unique_ptr<Motion> motion) {
    Tweens& self = World::Get<Tweens>();
    TweenState& tween = *self._tweens.emplace_back(std::make_unique<TweenState>());
    tween.serial = ++self._lastSerial;
    tween.motion = std::move(motion);
    tween.target = target;
    tween.duration = seconds > 0 ? seconds : 0;
    tween.madeInFrame = Time::Frame();
    return tween.serial;
}

}  // namespace engine
