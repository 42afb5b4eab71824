#pragma once

#include "engine/world/component.h"

namespace engine {
class AudioListener;
}

namespace game {

/// Switches the boot scene's listener off once the first level, which brings its own, has started.
class AudioListenerHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::AudioListener> listener;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneStart();
};

}  // namespace game
