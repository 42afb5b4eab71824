#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/world/system.h"

// The machinery behind tween.h.
namespace engine {

/// What a tween does with its progress.
class Motion {
public:
    /// Up to four numbers, with room for every int.
    using Value = glm::dvec4;

    virtual ~Motion() = default;

    /// Called once, at the first update.
    virtual void Begin(bool /*relative*/) {}
    virtual void Apply(float progress, bool withCallbacks) = 0;
    /// Called between two passes of a loop.
    virtual void EndPass(Loop, bool /*wasForward*/, bool /*withCallbacks*/) {}
    /// Without a value, swaps start and end.
    virtual void From(std::optional<Value>, bool /*relative*/) {}
};

struct TweenCallback {
    Ref<const Object> owner;
    Tween::Callback call;
};

struct TweenState {
    uint64_t serial = 0;
    std::unique_ptr<Motion> motion;
    Ref<const Object> target;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    float overshoot = kDefaultOvershoot;
    bool realTime = false;
    bool relative = false;
    bool paused = false;
    bool begun = false;
    bool over = false;
    int pass = 0;
    float progress = 0;
    double elapsed = 0;
    int64_t madeInFrame = 0;
    TweenCallback onStart, onUpdate, onLoop, onComplete;
    std::optional<Curve> curve;
    TweenId id;

    bool IsRunning() const { return !over && (target || target.GetHandle().IsEmpty()); }
    /// With its delay; one pass stands in for an endless loop.
    double Length() const { return delay + double{duration} * (loops < 0 ? 1 : loops); }
    /// Shows the tween as it is this long after it was made. An exception is a fault, and ends the tween.
    void Seek(double time, bool withCallbacks);
    void Complete(bool withCallbacks);

private:
    void Advance(double time, bool withCallbacks);
    void Call(const TweenCallback& callback) const;
};

/// Runs the world's tweens, in the order of their making.
class Tweens : public System {
public:
    template <class Handle = Tween>
    static Handle Start(const Object* target, float seconds, std::unique_ptr<Motion> motion) {
        return Handle(Add(target, seconds, std::move(motion)));
    }

    /// Makes room for this many tweens and sequences at once. More are allowed.
    static void Reserve(int count);

    /// Null once the tween is over.
    static TweenState* Find(uint64_t serial);
    /// Hands a tween over to a sequence.
    static std::unique_ptr<TweenState> Take(Tween tween);
    static std::vector<TweenState*> WithId(const TweenId& id);
    static std::vector<TweenState*> WithTarget(const Object& target);

    void Run(Phase phase) override;

private:
    static uint64_t Add(const Object* target, float seconds, std::unique_ptr<Motion> motion);

    std::vector<std::unique_ptr<TweenState>> _tweens;
    uint64_t _lastSerial = 0;
};

}  // namespace engine
