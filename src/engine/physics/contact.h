#pragma once

#include "engine/math/math.h"

namespace engine {

class Collider;

/// Two solid colliders touching, of which at least one belongs to a dynamic body. Valid during the callback only.
struct Contact {
    Collider& own;
    Collider& other;
    Vector3 point;
    Vector3 normal;  ///< Points from the other collider towards the own one.
};

}  // namespace engine
