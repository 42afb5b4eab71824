/*
 * Maps, rounds, compares and converts numbers. The int and double forms of Remap go through the
 * float one, so they have only float precision.
 */
#include "foundation/extensions/number_extensions.h"

#include <cmath>

#include "engine/math/random.h"

namespace game::NumberExtensions {

float Remap(float number, float xMin, float xMax, float yMin, float yMax, bool shouldClamp) {
    // Taking 5 from 0..10 to 0..100 gives 5 * 100 / 10 + 0 = 50. The guard avoids dividing by
    // zero; an unmapped number is still clamped if asked.
    const float mapped = xMax - xMin > 0 ? Map2(number, xMin, xMax, yMin, yMax) : number;
    return shouldClamp ? engine::Clamp(mapped, yMin, yMax) : mapped;
}

double Remap(double number, double xMin, double xMax, double yMin, double yMax, bool shouldClamp) {
    return Remap(float(number), float(xMin), float(xMax), float(yMin), float(yMax), shouldClamp);
}

int Remap(int number, int xMin, int xMax, int yMin, int yMax, bool shouldClamp) {
    // The fraction is cut before clamping: 2 from 0..3 to 0..10 maps to 6.67 and gives 6.
    const int mapped = engine::TruncateToInt(Remap(float(number), float(xMin), float(xMax), float(yMin), float(yMax)));
    return shouldClamp ? engine::Clamp(mapped, yMin, yMax) : mapped;
}

float Map2(float x, float inMin, float inMax, float outMin, float outMax) {
    return (x - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

// With x = 2, 5 becomes 2.5, then 2, and gives 4, while 7 gives 8.
double RoundToNearest(double n, double x) { return std::nearbyint(n / x) * x; }
bool IsBetween(float value, float min, float max) { return min <= value && value <= max; }
bool IsApproximatelyEqual(float num, float target) { return std::abs(num - target) < 0.0001f; }

float GetRandom(engine::Vector2 range) { return engine::Random::Range(range.x, range.y); }
bool GetRandomBool() { return engine::Random::Value() > 0.5f; }

bool ToBool(int i) { return i != 0; }
// Unlike the int form, a nonzero value can be false: 0.9 is, -1 is not.
bool ToBool(float i) { return std::abs(i) >= 1; }
int ToInteger(bool state) { return state ? 1 : 0; }

}  // namespace game::NumberExtensions
