#include <algorithm>
#include <cmath>

#include "engine/math/random.h"
#include "engine/tween/tweens.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

using Value = Motion::Value;

Value Pack(double number) { return Value(number); }
Value Pack(Vector2 v) { return {v, 0, 0}; }
Value Pack(Vector3 v) { return {v, 0}; }
Value Pack(Color c) { return {c.r, c.g, c.b, c.a}; }

template <class T>
T Unpack(Value value) {
    if constexpr (std::is_same_v<T, int>) {
        return RoundToInt(value.x);
    } else if constexpr (std::is_same_v<T, float>) {
        return static_cast<float>(value.x);
    } else if constexpr (std::is_same_v<T, Color>) {
        const Vector4 v = value;
        return {v.x, v.y, v.z, v.w};
    } else {
        return T(value);
    }
}

/// A value of the target, by getter and setter.
template <class T>
struct Property {
    std::function<T()> get;
    std::function<void(T)> set;
};

Property<Vector3> Of(Transform& transform, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3)) {
    return {std::bind_front(get, &transform), std::bind_front(set, &transform)};
}

Property<Vector3> PositionOf(Transform& t) { return Of(t, &Transform::Position, &Transform::SetPosition); }
Property<Vector3> LocalPositionOf(Transform& t) {
    return Of(t, &Transform::LocalPosition, &Transform::SetLocalPosition);
}
Property<Vector3> ScaleOf(Transform& t) { return Of(t, &Transform::LocalScale, &Transform::SetLocalScale); }
Property<Vector3> AnglesOf(Transform& t) { return Of(t, &Transform::EulerAngles, &Transform::SetEulerAngles); }
Property<Vector3> LocalAnglesOf(Transform& t) {
    return Of(t, &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles);
}

Property<float> Axis(const Property<Vector3>& whole, int axis) {
    const auto set = [whole, axis](float value) {
        Vector3 v = whole.get();
        v[axis] = value;
        whole.set(v);
    };
    return {[get = whole.get, axis] { return get()[axis]; }, set};
}

/// Goes straight from one value to another.
template <class T>
class Blend : public Motion {
public:
    Blend(Property<T> property, T to) : _property(std::move(property)), _to(Pack(to)) {}

    void Begin(bool relative) override {
        if (!_from) _from = Pack(_property.get());
        if (relative && !_reversed) _to += *_from;
    }

    void Apply(float progress, bool) override { _property.set(Unpack<T>(At(progress))); }

    void From(std::optional<Value> value, bool relative) override {
        _reversed = !value;
        if (_reversed) {
            const Value present = Pack(_property.get());
            value = std::exchange(_to, present) + (relative ? present : Value(0));
        }
        _from = value;
        _property.set(Unpack<T>(*_from));
    }

protected:
    virtual Value At(float progress) const { return progress == 1 ? _to : *_from + (_to - *_from) * double{progress}; }

    Property<T> _property;
    std::optional<Value> _from;
    Value _to;
    bool _reversed = false;
};

/// Takes each angle the short way round.
class ShortTurn : public Blend<Vector3> {
public:
    using Blend::Blend;

    void Begin(bool relative) override {
        Blend::Begin(relative);
        if (relative) return;
        for (int axis = 0; axis < 3; ++axis) {
            _to[axis] = (*_from)[axis] + DeltaAngle(static_cast<float>((*_from)[axis]), static_cast<float>(_to[axis]));
        }
    }
};

class Hop : public Blend<Vector3> {
public:
    Hop(Property<Vector3> property, Vector3 to, float power, int count)
        : Blend(std::move(property), to), _power(power), _count(std::max(count, 1)) {}

private:
    Value At(float progress) const override {
        const float hop = Repeat(Clamp01(progress) * static_cast<float>(_count), 1);
        return Blend::At(progress) + Value(0, 4 * _power * hop * (1 - hop), 0, 0);
    }

    float _power;
    int _count;
};

/// Applies a function of the rotation found at the start.
class Swing : public Motion {
public:
    enum class Space { World, Local };
    using Pose = std::function<Quaternion(Quaternion start, float progress)>;

    Swing(Transform& transform, Space space, Pose pose)
        : _transform(transform), _space(space), _pose(std::move(pose)) {}

private:
    void Begin(bool) override {
        _start = _space == Space::Local ? _transform->LocalRotation() : _transform->Rotation();
    }

    void Apply(float progress, bool) override {
        const Quaternion rotation = _pose(_start, progress);
        _space == Space::Local ? _transform->SetLocalRotation(rotation) : _transform->SetRotation(rotation);
    }

    Ref<Transform> _transform;
    Space _space;
    Pose _pose;
    Quaternion _start;
};

/// Visits offsets from the start value, each leg slower than the last, and comes back to it.
class Wobble : public Motion {
public:
    Wobble(Property<Vector3> property, std::vector<Vector3> offsets)
        : _property(std::move(property)), _offsets(std::move(offsets)) {
        _offsets.insert(_offsets.begin(), kZero);
        _offsets.push_back(kZero);
    }

private:
    void Begin(bool) override { _start = _property.get(); }

    void Apply(float progress, bool) override {
        const int legs = static_cast<int>(_offsets.size()) - 1;
        float time = Clamp01(progress) * static_cast<float>(legs * (legs + 1) / 2);
        int leg = 1;
        for (; leg < legs && time > static_cast<float>(leg); ++leg) time -= static_cast<float>(leg);
        const float t = Evaluate(Ease::OutQuad, time / static_cast<float>(leg));
        _property.set(_start + (progress >= 1 ? kZero : Lerp(_offsets[leg - 1], _offsets[leg], t)));
    }

    Property<Vector3> _property;
    std::vector<Vector3> _offsets;
    Vector3 _start;
};

/// How many turning points a punch or shake has between leaving its start and returning to it.
int TurningPoints(int vibrato, float seconds) {
    return Clamp(TruncateToInt(static_cast<float>(vibrato) * seconds), 2, 1000) - 1;
}

template <class Kind, class... Args>
Tween Start(const Object* target, float seconds, Args&&... args) {
    return Tweens::Start(target, seconds, std::make_unique<Kind>(std::forward<Args>(args)...));
}

template <class T>
Tween To(const Object* target, Property<T> property, T to, float seconds) {
    return Start<Blend<T>>(target, seconds, std::move(property), to);
}

Tween TurnTo(Transform& transform, Swing::Space space, Quaternion to, float seconds) {
    return Start<Swing>(&transform, seconds, transform, space, [to = Normalized(to)](Quaternion start, float progress) {
        return glm::slerp(start, to, progress);
    });
}

Tween TurnAngles(Transform& transform, Property<Vector3> property, Vector3 angles, float seconds, Turn turn) {
    if (turn == Turn::Shortest) return Start<ShortTurn>(&transform, seconds, std::move(property), angles);
    if (turn == Turn::Beyond360) return To(&transform, std::move(property), angles, seconds);
    return Start<Swing>(&transform, seconds, transform, Swing::Space::Local,
                        [angles](Quaternion start, float progress) { return start * Euler(angles * progress); });
}

Tween Face(Transform& transform, Vector3 direction, float seconds) {
    const bool hasDirection = Normalized(direction) != kZero;
    return TurnTo(transform, Swing::Space::World, hasDirection ? LookRotation(direction) : transform.Rotation(),
                  seconds);
}

Tween PunchOf(const Object* target, Property<Vector3> property, Vector3 punch, float seconds, int vibrato,
              float elasticity) {
    std::vector<Vector3> offsets(TurningPoints(vibrato, seconds));
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float strength = 1 - static_cast<float>(i) / static_cast<float>(offsets.size() + 1);
        offsets[i] = punch * strength * (i % 2 == 0 ? 1 : -Clamp01(elasticity));
    }
    return Start<Wobble>(target, seconds, std::move(property), std::move(offsets)).Ease(Ease::Linear);
}

Tween ShakeOf(const Object* target, Property<Vector3> property, float seconds, Vector3 strength, int vibrato,
              float randomness, bool fadeOut) {
    std::vector<Vector3> offsets(TurningPoints(vibrato, seconds));
    Vector3 direction = Random::OnUnitSphere();
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float fade = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(offsets.size() + 1) : 1;
        offsets[i] = direction * strength * fade;
        const Vector3 axis = Random::OnUnitSphere();
        direction = AngleAxis(Random::Range(-randomness, randomness), axis) * -direction;
    }
    return Start<Wobble>(target, seconds, std::move(property), std::move(offsets)).Ease(Ease::Linear);
}

}  // namespace

namespace tween {

Tween Float(const Object* target, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
    return To<float>(target, {std::move(get), std::move(set)}, to, seconds);
}

Tween Int(const Object* target, std::function<int()> get, std::function<void(int)> set, int to, float seconds) {
    return To<int>(target, {std::move(get), std::move(set)}, to, seconds);
}

Tween Vector(const Object* target, std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 to,
             float seconds) {
    return To<Vector2>(target, {std::move(get), std::move(set)}, to, seconds);
}

Tween Vector(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 to,
             float seconds) {
    return To<Vector3>(target, {std::move(get), std::move(set)}, to, seconds);
}

Tween Tint(const Object* target, std::function<Color()> get, std::function<void(Color)> set, Color to, float seconds) {
    return To<Color>(target, {std::move(get), std::move(set)}, to, seconds);
}

Tween Between(const Object* target, float from, float to, float seconds, std::function<void(float)> set) {
    return Float(
        target, [from] { return from; }, std::move(set), to, seconds);
}

Tween Move(Transform& t, Vector3 to, float seconds) { return To(&t, PositionOf(t), to, seconds); }
Tween MoveX(Transform& t, float to, float seconds) { return To(&t, Axis(PositionOf(t), 0), to, seconds); }
Tween MoveY(Transform& t, float to, float seconds) { return To(&t, Axis(PositionOf(t), 1), to, seconds); }
Tween MoveZ(Transform& t, float to, float seconds) { return To(&t, Axis(PositionOf(t), 2), to, seconds); }

Tween LocalMove(Transform& t, Vector3 to, float seconds) { return To(&t, LocalPositionOf(t), to, seconds); }
Tween LocalMoveX(Transform& t, float to, float seconds) { return To(&t, Axis(LocalPositionOf(t), 0), to, seconds); }
Tween LocalMoveY(Transform& t, float to, float seconds) { return To(&t, Axis(LocalPositionOf(t), 1), to, seconds); }
Tween LocalMoveZ(Transform& t, float to, float seconds) { return To(&t, Axis(LocalPositionOf(t), 2), to, seconds); }

Tween Scale(Transform& t, Vector3 to, float seconds) { return To(&t, ScaleOf(t), to, seconds); }
Tween Scale(Transform& t, float to, float seconds) { return Scale(t, Vector3(to), seconds); }
Tween ScaleX(Transform& t, float to, float seconds) { return To(&t, Axis(ScaleOf(t), 0), to, seconds); }
Tween ScaleY(Transform& t, float to, float seconds) { return To(&t, Axis(ScaleOf(t), 1), to, seconds); }
Tween ScaleZ(Transform& t, float to, float seconds) { return To(&t, Axis(ScaleOf(t), 2), to, seconds); }

Tween Jump(Transform& t, Vector3 to, float power, int count, float seconds) {
    return Start<Hop>(&t, seconds, PositionOf(t), to, power, count).Ease(Ease::Linear);
}

Tween LocalJump(Transform& t, Vector3 to, float power, int count, float seconds) {
    return Start<Hop>(&t, seconds, LocalPositionOf(t), to, power, count).Ease(Ease::Linear);
}

Tween Rotate(Transform& t, Vector3 angles, float seconds, Turn turn) {
    return TurnAngles(t, AnglesOf(t), angles, seconds, turn);
}

Tween RotateTo(Transform& t, Quaternion rotation, float seconds) {
    return TurnTo(t, Swing::Space::World, rotation, seconds);
}

Tween LocalRotate(Transform& t, Vector3 angles, float seconds, Turn turn) {
    return TurnAngles(t, LocalAnglesOf(t), angles, seconds, turn);
}

Tween LocalRotateTo(Transform& t, Quaternion rotation, float seconds) {
    return TurnTo(t, Swing::Space::Local, rotation, seconds);
}

Tween LookAt(Transform& t, Vector3 point, float seconds) { return Face(t, point - t.Position(), seconds); }

Tween LookAtLevel(Transform& t, Vector3 point, float seconds) {
    return Face(t, ProjectOnPlane(point - t.Position(), kUp), seconds);
}

Tween Punch(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 punch,
            float seconds, int vibrato, float elasticity) {
    return PunchOf(target, {std::move(get), std::move(set)}, punch, seconds, vibrato, elasticity);
}

Tween PunchPosition(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return PunchOf(&t, LocalPositionOf(t), punch, seconds, vibrato, elasticity);
}

Tween PunchRotation(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return PunchOf(&t, LocalAnglesOf(t), punch, seconds, vibrato, elasticity);
}

Tween PunchScale(Transform& t, Vector3 punch, float seconds, int vibrato, float elasticity) {
    return PunchOf(&t, ScaleOf(t), punch, seconds, vibrato, elasticity);
}

Tween Shake(const Object* target, std::function<Vector3()> get, std::function<void(Vector3)> set, float seconds,
            Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOf(target, {std::move(get), std::move(set)}, seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakePosition(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOf(&t, LocalPositionOf(t), seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakeRotation(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOf(&t, LocalAnglesOf(t), seconds, strength, vibrato, randomness, fadeOut);
}

Tween ShakeScale(Transform& t, float seconds, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    return ShakeOf(&t, ScaleOf(t), seconds, strength, vibrato, randomness, fadeOut);
}

}  // namespace tween
}  // namespace engine
