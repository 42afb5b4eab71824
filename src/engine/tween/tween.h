#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/curve.h"
#include "engine/tween/ease.h"
#include "engine/world/routine.h"

namespace engine {

class Transform;

/// A name by which tweens are killed or completed: a number, a text, or an object (its instance id).
class TweenId {
public:
    TweenId() = default;
    TweenId(int number) : _number(number), _isSet(true) {}
    TweenId(std::string text) : _text(std::move(text)), _isSet(true) {}
    TweenId(const char* text) : TweenId(std::string(text)) {}
    TweenId(const Object& object) : TweenId(object.InstanceId()) {}
    /// One of several ids of one object.
    TweenId(const Object& object, std::string purpose)
        : _number(object.InstanceId()), _text(std::move(purpose)), _isSet(true) {}

    bool operator==(const TweenId&) const = default;

private:
    int _number = 0;
    std::string _text;
    bool _isSet = false;
};

enum class Loop { Restart, Yoyo };

/// A handle to a running tween. It tests true until the tween completes or is killed; after that its calls do nothing.
/// The tween reads its start value at its first update. Awaiting it waits for its end.
///
///     tween::Scale(transform, 1.2f, 0.3f).Ease(Ease::OutBack).Id(*this).OnComplete(this, [this] { Open(); });
class Tween {
public:
    using Callback = std::function<void()>;
    static constexpr int kForever = -1;

    Tween() = default;

    /// The default is OutQuad.
    Tween Ease(engine::Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween Ease(Curve curve) const;
    Tween Delay(float seconds) const;
    /// The number of passes in all, or kForever.
    Tween Loops(int count, Loop loop = Loop::Restart) const;
    Tween Id(TweenId id) const;
    /// The tween ends silently when this object is destroyed, and KillOf finds it by it.
    Tween Target(const Object& target) const;
    /// Ignores the time scale.
    Tween RealTime(bool realTime = true) const;
    /// The end value counts from the start value.
    Tween Relative() const;
    /// Starts from this value, which is applied at once.
    Tween From(float value) const;
    Tween From(Vector2 value) const;
    Tween From(Vector3 value) const;
    Tween From(Color value) const;
    /// Runs from the end value, applied at once, to the present one.
    Tween From() const;

    // Each replaces the callback set before. One with an owner is skipped once the owner is destroyed: name the
    // owner whenever the callback uses an object that can die before the tween's target does.
    Tween OnStart(Callback callback) const { return OnStart(nullptr, std::move(callback)); }
    Tween OnUpdate(Callback callback) const { return OnUpdate(nullptr, std::move(callback)); }
    Tween OnComplete(Callback callback) const { return OnComplete(nullptr, std::move(callback)); }
    Tween OnStart(const Object* owner, Callback callback) const;
    Tween OnUpdate(const Object* owner, Callback callback) const;
    Tween OnComplete(const Object* owner, Callback callback) const;
    /// After each pass of a loop.
    Tween OnLoop(const Object* owner, Callback callback) const;

    /// Stops where it is, without callbacks.
    void Kill() const;
    /// Jumps to the end, with callbacks, inside the call. An endless tween cannot be completed and runs on.
    void Complete() const;
    void CompleteSilently() const;
    void Pause() const;
    void Resume() const;

    /// The share of the present pass that has elapsed, before easing.
    float Progress() const;

    explicit operator bool() const;
    Wait operator co_await() const;

protected:
    friend class Tweens;

    explicit Tween(uint64_t serial) : _serial(serial) {}

    uint64_t _serial = 0;
};

/// Tweens and callbacks on one time line. A tween that is added belongs to the sequence, and its own handle ends.
/// Fill the sequence in the frame that made it.
class Sequence : public Tween {
public:
    Sequence() = default;

    Sequence Append(Tween tween) const;
    /// Starts together with what was appended last.
    Sequence Join(Tween tween) const;
    Sequence Insert(float time, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(const Object* owner, Callback callback) const;
    Sequence InsertCallback(float time, const Object* owner, Callback callback) const;

private:
    friend class Tweens;

    using Tween::Tween;
};

enum class Turn { Shortest, Beyond360, AddLocal };

/// Every maker's first argument is the tween's target. Fades, fills and anchored moves are with the classes they act
/// on.
namespace tween {

/// Any value, by getter and setter. The target may be null.
Tween Float(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
Tween Int(const Object* target, std::function<int()> get, std::function<void(int)> set, int to, float seconds);
Tween Vector(const Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
             float seconds);
Tween Vector(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
             float seconds);
Tween Tint(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds);
/// Feeds a setter with the values between two numbers.
Tween Between(const Object* target, float from, float to, float seconds, std::function<void(float)> set);

Tween Move(Transform& transform, Vector3 to, float seconds);
Tween MoveX(Transform& transform, float to, float seconds);
Tween MoveY(Transform& transform, float to, float seconds);
Tween MoveZ(Transform& transform, float to, float seconds);
Tween LocalMove(Transform& transform, Vector3 to, float seconds);
Tween LocalMoveX(Transform& transform, float to, float seconds);
Tween LocalMoveY(Transform& transform, float to, float seconds);
Tween LocalMoveZ(Transform& transform, float to, float seconds);

/// Hops count times, each power high above the straight way.
Tween Jump(Transform& transform, Vector3 to, float power, int count, float seconds);
Tween LocalJump(Transform& transform, Vector3 to, float power, int count, float seconds);

Tween Scale(Transform& transform, Vector3 to, float seconds);
Tween Scale(Transform& transform, float to, float seconds);
Tween ScaleX(Transform& transform, float to, float seconds);
Tween ScaleY(Transform& transform, float to, float seconds);
Tween ScaleZ(Transform& transform, float to, float seconds);

Tween Rotate(Transform& transform, Vector3 angles, float seconds, Turn turn = Turn::Shortest);
Tween LocalRotate(Transform& transform, Vector3 angles, float seconds, Turn turn = Turn::Shortest);
Tween RotateTo(Transform& transform, Quaternion rotation, float seconds);
Tween LocalRotateTo(Transform& transform, Quaternion rotation, float seconds);
Tween LookAt(Transform& transform, Vector3 point, float seconds);
/// Turns about the vertical axis only.
Tween LookAtLevel(Transform& transform, Vector3 point, float seconds);

/// Springs out by the punch and back to the start value; vibrato is swings a second, and elasticity (0 to 1) how far
/// the swings go to the other side.
Tween Punch(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
            float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);
Tween PunchScale(Transform& transform, Vector3 punch, float seconds, int vibrato = 10, float elasticity = 1);

/// Jolts about the start value and ends on it; randomness is how many degrees a jolt may stray from the opposite of the
/// last.
Tween Shake(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, float seconds,
            Vector3 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);
Tween ShakePosition(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                    bool fadeOut = true);
Tween ShakeScale(Transform& transform, float seconds, Vector3 strength, int vibrato = 10, float randomness = 90,
                 bool fadeOut = true);

Sequence NewSequence(const Object* target = nullptr);

/// Calls back after real seconds (RealTime(false) makes them scaled), unless the owner, if any, is destroyed first.
Tween DelayedCall(const Object* owner, float seconds, Tween::Callback callback);

void Kill(const TweenId& id);
void Complete(const TweenId& id);
void CompleteSilently(const TweenId& id);
bool IsRunning(const TweenId& id);

// The same by target.
void KillOf(const Object& target);
void CompleteOf(const Object& target);
void CompleteSilentlyOf(const Object& target);
bool IsRunningOn(const Object& target);

}  // namespace tween
}  // namespace engine
