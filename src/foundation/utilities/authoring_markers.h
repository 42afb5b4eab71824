#pragma once

#include <vector>

#include "engine/world/component.h"

// Components that only matter while authoring, and do nothing in the game.
namespace game {

class ImageGenerator : public engine::Component {};

class GeneratedItem : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> items;
};

class DebuggableGizmos : public engine::Component {};

}  // namespace game
