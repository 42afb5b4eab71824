/*
 * Builds the std::logic_error that a dead Ref throws on use, telling an empty handle from a stale
 * one.
 */
#include "engine/core/ref.h"

#include <stdexcept>

namespace engine::detail {

void ThrowDeadRef(bool wasNeverSet) {
    throw std::logic_error(wasNeverSet
                               ? "used an empty reference; assign it where the object is authored, or test it first"
                               : "used a reference to a destroyed object; test it first");
}

}  // namespace engine::detail
