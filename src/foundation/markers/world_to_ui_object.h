#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/world/component.h"
#include "presentation/effects/effects_container.h"

namespace engine {
class MeshRenderer;
struct Mesh;
}  // namespace engine

namespace game {

struct TweenVectorData;

/// A thing of the world that can fly onto the interface, as a found gem does.
class WorldToUIObject : public engine::Component {
public:
    // Authored.
    float highlightDuration = 0;
    /// The model's two parts.
    engine::Ref<engine::MeshRenderer> filter, filter2;
    std::vector<EffectsContainer> highlightEffects;
    std::vector<EffectsContainer> showEffects;

    /// Flies to the anchor with this name. Without one nothing happens, and onComplete is never called.
    void SendToUI(const std::string& id, const TweenVectorData& moveData, std::function<void()> onComplete);
    /// Plays a highlight, and calls the action when it is over.
    void Highlight(int index, std::function<void()> action);
    void Show(int index);

    void SetMesh(std::shared_ptr<engine::Mesh> mesh);
    void SetMesh2(std::shared_ptr<engine::Mesh> mesh);
    /// Rolls it upright after the delay.
    void RotateWithDelay(float delay);
    void MoveForward(engine::Vector3 offset);
};

}  // namespace game
