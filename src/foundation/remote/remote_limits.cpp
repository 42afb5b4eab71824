/*
 * Words the refusals of remote numbers and counts, where an empty string means acceptance, and
 * multiplies a pay without overflow.
 */
#include "foundation/remote/remote_limits.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace game {
namespace {

/// Whole numbers as they were written, 10000000 rather than 1e+07.
std::string Number(double value) {
    // The bound keeps the cast within int64_t; NaN and infinity fail the test and are formatted as
    // doubles.
    if (std::trunc(value) == value && std::abs(value) < 1e15) return fmt::format("{}", static_cast<int64_t>(value));
    return fmt::format("{}", value);
}

}  // namespace

std::string OutOfRange(double value, double min, double max) {
    if (value < min) return fmt::format("{} is less than {}", Number(value), Number(min));
    if (value > max) return fmt::format("{} is more than {}", Number(value), Number(max));
    // NaN fails both comparisons above, so it needs a test of its own.
    if (std::isnan(value)) return fmt::format("{} is not a number from {} to {}", value, Number(min), Number(max));
    return {};
}

std::string TooMany(std::size_t count, std::size_t most) {
    return count > most ? fmt::format("{} entries are more than {}", count, most) : std::string();
}

int ClampedProduct(int count, int price) {
    // 100000 times 50000 is 5000000000 here, which the clamp then brings down to 2147483647.
    const std::int64_t product = std::int64_t{count} * price;
    return static_cast<int>(std::clamp<std::int64_t>(product, 0, std::numeric_limits<int>::max()));
}

}  // namespace game
