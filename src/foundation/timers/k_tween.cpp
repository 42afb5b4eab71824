/*
 * Moves one transform to another with coroutines, along an arc or by wandering on Perlin noise.
 * The public functions start a routine on the GameManager that sets the position at the end of
 * each frame, reading the target's position again every time. In the wandering flight, the routine
 * shares a Wander object with two tweens, which change its speed and power while the routine reads
 * them.
 */
#include "foundation/timers/k_tween.h"

#include <cmath>

#include "engine/engine.h"
#include "foundation/extensions/vector_extensions.h"
#include "foundation/managers/game_manager.h"

namespace game::KTween {
namespace {

using engine::Ref;
using engine::Time;
using engine::Transform;
using engine::Vector3;

constexpr float kArrivalDistance = 0.5f;

/// Shared with the tweens that end the wandering, which may outlast the flight.
struct Wander {
    float speed;
    float power;
    Vector3 seeds = engine::Random::InsideUnitSphere() * 1000.0f;

    Vector3 Offset() const {
        const float time = static_cast<float>(Time::Now()) * speed;
        const auto noise = [time](float seed) { return engine::PerlinNoise(seed, time) - 0.5f; };
        // The absolute value on y keeps the direction from pointing down, so the wandering stays
        // level with the target or above it.
        const Vector3 direction = engine::Normalized(Vector3(noise(seeds.x), std::abs(noise(seeds.y)), noise(seeds.z)));
        return direction * engine::PerlinNoise(time, 0) * power;
    }
};

void CloseIn(const std::shared_ptr<Wander>& wander) {
    // A speed of 2 climbs to 20, mostly near the end, while power sinks to 0. With no power the
    // offset vanishes, and the flight heads for the target itself.
    engine::tween::Between(nullptr, wander->speed, 10 * wander->speed, 3, [wander](float speed) {
        wander->speed = speed;
    }).Ease(engine::Ease::InExpo);
    engine::tween::Between(nullptr, wander->power, 0, 1, [wander](float power) { wander->power = power; });
}

engine::Routine Jump(Ref<Transform> tr, Ref<Transform> target, float jumpDuration, float jumpPower,
                     std::function<void()> onComplete) {
    const Vector3 start = tr->Position();
    float timer = 0;
    do {
        co_await engine::EndOfFrame();
        // Either object may be destroyed during the wait, so this test has to follow every
        // resumption.
        if (!tr || !target) co_return;
        timer += Time::Delta();
        // A duration of 2 with 0.5 elapsed gives a ratio of 0.25. A duration of 0 would divide by
        // zero, so its single step goes straight to 1.
        tr->SetPosition(VectorExtensions::Parabola(start, target->Position(), jumpPower,
                                                   jumpDuration > 0 ? timer / jumpDuration : 1));
    } while (timer <= jumpDuration);
    if (onComplete) onComplete();
}

engine::Routine PerlinMove(Ref<Transform> tr, Ref<Transform> target, float duration, std::shared_ptr<Wander> wander,
                           std::function<void()> onComplete) {
    bool closing = false;
    float distance = engine::Distance(tr->Position(), target->Position());
    // Coming near early does not end the flight: the duration must be used up as well.
    while (distance > kArrivalDistance || duration > 0) {
        co_await engine::EndOfFrame();
        if (!tr || !target) co_return;
        distance = engine::Distance(tr->Position(), target->Position());
        if (duration > 0) {
            duration -= Time::Delta();
        } else if (!std::exchange(closing, true)) {
            CloseIn(wander);
        }
        // Covers a share of the remaining gap: a frame of 0.02 at speed 5 moves a tenth of the
        // way.
        tr->SetPosition(
            engine::Lerp(tr->Position(), target->Position() + wander->Offset(), Time::Delta() * wander->speed));
    }
    if (onComplete) onComplete();
}

}  // namespace

void DoGlobalJump(Transform& tr, Transform& target, float duration, float jumpPower, std::function<void()> onComplete) {
    GameManager::Instance()->StartRoutine(Jump(tr, target, duration, jumpPower, std::move(onComplete)));
}

void DoPerlinMove(Transform& tr, Transform& target, float duration, float speed, float power,
                  std::function<void()> onComplete) {
    const auto wander = std::make_shared<Wander>(speed, power);
    GameManager::Instance()->StartRoutine(PerlinMove(tr, target, duration, wander, std::move(onComplete)));
}

}  // namespace game::KTween
