#include <algorithm>
#include <ranges>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"

namespace engine {
namespace {

class SequenceMotion : public Motion {
public:
    /// The sequence itself, which any callback may kill.
    TweenState* self = nullptr;
    float lastAppendTime = 0;

    void Add(float time, std::unique_ptr<TweenState> tween) {
        if (!tween) return;
        if (tween->loops < 0) tween->loops = 1;
        self->duration = std::max(self->duration, static_cast<float>(time + tween->Length()));
        _length = self->duration;
        _steps.insert(std::ranges::upper_bound(_steps, time, {}, &Step::time), {time, std::move(tween)});
    }

    /// From now on this sequence, with those inside it, plays as a step of another and ends when that is killed.
    void NestIn(TweenState* outermost) {
        self = outermost;
        for (const Step& step : _steps) {
            if (auto* inner = dynamic_cast<SequenceMotion*>(step.tween->motion.get())) inner->NestIn(outermost);
        }
    }

    void AddInterval(float seconds) {
        lastAppendTime = self->duration;
        _length = self->duration += std::max(seconds, 0.0f);
    }

    void Apply(float progress, bool withCallbacks) override {
        const double time = double{progress} * _length;
        if (time < std::exchange(_time, time)) return Rewind(time);
        for (size_t i = 0; i < _steps.size() && !IsKilled() && Time::HasElapsed(time, _steps[i].time); ++i) {
            TweenState& tween = *_steps[i].tween;
            tween.Seek(progress >= 1 ? tween.Length() : time - _steps[i].time, withCallbacks);
        }
    }

    void EndPass(Loop loop, bool wasForward, bool withCallbacks) override {
        if (wasForward) Apply(1, withCallbacks);
        if (loop == Loop::Restart || !wasForward) Rewind(_time = 0);
    }

private:
    struct Step {
        float time;
        std::unique_ptr<TweenState> tween;
    };

    bool IsKilled() const { return self && self->over; }

    /// Undoes the steps from the last back, so that they can play again.
    void Rewind(double time) {
        for (size_t i = _steps.size(); i-- > 0;) {
            TweenState& tween = *_steps[i].tween;
            const double local = time - _steps[i].time;
            if (!tween.begun || local > tween.Length()) continue;
            tween.over = false;
            tween.Seek(std::max<double>(local, tween.delay), false);
            tween.over = false;
        }
    }

    std::vector<Step> _steps;
    float _length = 0;
    double _time = 0;
};

/// Passes its time and does nothing else.
class Idle : public Motion {
    void Apply(float, bool) override {}
};

SequenceMotion* MotionOf(uint64_t serial) {
    TweenState* state = Tweens::Find(serial);
    if (!state) return nullptr;
    auto* motion = static_cast<SequenceMotion*>(state->motion.get());
    motion->self = state;
    return motion;
}

}  // namespace

Sequence Sequence::Append(Tween tween) const {
    AppendInterval(0);
    return Join(tween);
}

Sequence Sequence::Join(Tween tween) const {
    const SequenceMotion* motion = MotionOf(_serial);
    return motion ? Insert(motion->lastAppendTime, tween) : *this;
}

Sequence Sequence::Insert(float time, Tween tween) const {
    SequenceMotion* motion = MotionOf(_serial);
    if (!motion) return *this;
    std::unique_ptr<TweenState> step = Tweens::Take(tween);
    if (auto* inner = step ? dynamic_cast<SequenceMotion*>(step->motion.get()) : nullptr) inner->NestIn(motion->self);
    motion->Add(time, std::move(step));
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceMotion* motion = MotionOf(_serial)) motion->AddInterval(seconds);
    return *this;
}

Sequence Sequence::AppendCallback(const Object* owner, Callback callback) const {
    return Append(tween::DelayedCall(owner, 0, std::move(callback)));
}

Sequence Sequence::InsertCallback(float time, const Object* owner, Callback callback) const {
    return Insert(time, tween::DelayedCall(owner, 0, std::move(callback)));
}

Sequence tween::NewSequence(const Object* target) {
    const auto sequence = Tweens::Start<Sequence>(target, 0, std::make_unique<SequenceMotion>());
    sequence.Ease(Ease::Linear);
    return sequence;
}

Tween tween::DelayedCall(const Object* owner, float seconds, Tween::Callback callback) {
    return Tweens::Start(owner, seconds, std::make_unique<Idle>()).RealTime().OnComplete(std::move(callback));
}

}  // namespace engine
