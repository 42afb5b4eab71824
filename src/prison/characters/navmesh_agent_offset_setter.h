#pragma once

#include "engine/world/component.h"

namespace engine {
class NavAgent;
}

namespace game {

/// Gives an agent the level's height above its navigation mesh.
class NavmeshAgentOffsetSetter : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::NavAgent> agent;

private:
    void OnStart() override;
};

}  // namespace game
