#pragma once

#include "engine/world/component.h"

namespace game {

/// The escape door.
class GravelockController : public engine::Component {
public:
    inline static engine::Event<> OnEscapeFailed;
};

}  // namespace game
