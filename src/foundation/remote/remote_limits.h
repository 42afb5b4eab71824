#pragma once

#include <cstddef>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/data/json.h"
#include "engine/data/json_reader.h"

namespace game {

/// Reads a remote field, then refuses it when `problem` finds fault with what was read. The refusal is an error of
/// the section, which then keeps its default, as it does for a value of the wrong type; the log names the field.
/// Only usable for a field of exactly the type T.
template <class T>
class RemoteCheck final : public engine::JsonConverter {
public:
    /// Says what is wrong, or nothing.
    using Problem = std::string (*)(const T& value);

    explicit RemoteCheck(Problem problem) : _problem(problem) {}

    void Read(const engine::JsonReader& in, engine::JsonSlot slot) const override {
        slot.Read(in);
        const T* value = slot.As<T>();
        if (!value) throw std::logic_error("A remote check is on a field of another type.");
        if (const std::string problem = _problem(*value); !problem.empty()) in.Fail(problem);
    }

private:
    Problem _problem;
};

/// For a range open at one end.
inline constexpr double kNoLimit = std::numeric_limits<double>::infinity();

/// "5 is more than 4", "0 is less than 1", or nothing within min..max (NaN is outside every range).
std::string OutOfRange(double value, double min, double max);
/// "2000 entries are more than 1000", or nothing.
std::string TooMany(std::size_t count, std::size_t most);

/// A pay of `count` times `price`, worked out in 64 bits and held from 0 to the largest int, which a money pile takes:
/// the two may come from remote values that each keep within their limits, and their product must still not overflow.
int ClampedProduct(int count, int price);

}  // namespace game
