#pragma once

#include "engine/world/component.h"

namespace game {

/// The base of what a dig level is made of: blocks, ladders and the dig controller.
class MiningProp : public engine::Component {
public:
    virtual void Init() {}
};

}  // namespace game
