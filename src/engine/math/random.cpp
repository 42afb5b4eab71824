/*
 * Turns one stream of numbers from 0 to 1 into ranges, directions and rotations. Each draw goes
 * through Next(), which asks the replacement source if one is set and the shared generator
 * otherwise, so seeding has no effect on results while a replacement is in use.
 */
#include "engine/math/random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace engine {
namespace {

std::mt19937_64 generator{std::random_device{}()};
std::function<double()> replacement;

// The top 53 bits fill a double exactly, giving values from 0 to just below 1.
double Next() { return replacement ? replacement() : static_cast<double>(generator() >> 11) * 0x1p-53; }

Vector2 OnUnitCircle() {
    const float angle = Random::Range(0.0f, 2 * kPi);
    return {std::cos(angle), std::sin(angle)};
}

}  // namespace

void Random::Seed(uint64_t seed) { generator.seed(seed); }
void Random::SetSource(std::function<double()> source) { replacement = std::move(source); }

// Nested scopes must end in reverse order, as each puts back what it found.
Random::ScopedSource::ScopedSource(std::function<double()> source) : _previous(std::exchange(replacement, source)) {}
Random::ScopedSource::~ScopedSource() { replacement = std::move(_previous); }

float Random::Value() { return static_cast<float>(Next()); }

int Random::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    const int64_t count = std::abs(span);
    // The cap keeps a source value of 1 from reaching max. Range(5, 2) counts down and gives 5, 4
    // or 3.
    const int64_t steps = std::min(static_cast<int64_t>(Next() * static_cast<double>(count)), count - 1);
    return static_cast<int>(span > 0 ? min + steps : min - steps);
}

float Random::Range(float min, float max) { return Lerp(min, max, Value()); }

Vector2 Random::InsideUnitCircle() {
    // Drawing in a separate statement fixes the order of draws, so a seed repeats its results.
    const Vector2 direction = OnUnitCircle();
    // The square root spreads points evenly over the area instead of crowding the centre.
    return direction * std::sqrt(Value());
}

Vector3 Random::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 Random::OnUnitSphere() {
    const float z = Range(-1.0f, 1.0f);
    return {OnUnitCircle() * std::sqrt(1 - z * z), z};
}

Quaternion Random::Rotation() {
    const Vector3 axis = OnUnitSphere();
    return AngleAxis(Range(0.0f, 360.0f), axis);
}

}  // namespace engine
