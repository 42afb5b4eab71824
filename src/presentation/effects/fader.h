#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Renderer;
}

namespace game {

/// Makes scenery see-through while the following camera is inside its trigger.
class Fader : public engine::Component {
public:
    static constexpr char kCameraTag[] = "FollowerCam";

    // Authored.
    /// What fades; its own object when empty.
    engine::Ref<engine::Transform> container;

    void SetRendererAlphas(float alpha) { FadeAll(alpha, 0.7f); }
    void SetRendererAlpha1() { FadeAll(1, 1); }
    void SetRendererAlpha0() { FadeAll(0.2f, 1); }

private:
    void OnStart() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void FadeAll(float alpha, float duration);

    std::vector<engine::Ref<engine::Renderer>> _renderers;
};

}  // namespace game
