#pragma once

#include "engine/world/component.h"

namespace engine {
class Label;
}

namespace game {

/// Shows the game's version, as in "v1.0.0".
class AppVersionTextSetter : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> versionText;

private:
    void OnStart() override;
};

}  // namespace game
