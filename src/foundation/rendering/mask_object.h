#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

/// Draws objects after the depth masks, so that a mask can cut holes in them.
class MaskObject : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::SceneObject>> ObjMasked;

private:
    void OnStart() override;
};

}  // namespace game
