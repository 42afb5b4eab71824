#include "foundation/utilities/fibonacci.h"

#include <cmath>

#include "engine/math/math.h"

namespace game::Fibonacci {

int Binet(int number) {
    // Rounded, as the powers can land a hair below the whole number.
    return engine::RoundToInt((std::pow(1.618033988749895, number) - std::pow(-0.6180339887498949, number)) /
                              2.23606797749979);
}

int Simple(int number, int multiplier) { return engine::TruncateToInt(number * (1.0 + multiplier)); }

}  // namespace game::Fibonacci
