#pragma once

namespace engine {

/// One of an object's own axes. Its value indexes a vector.
enum class Axis { X, Y, Z };

}  // namespace engine
