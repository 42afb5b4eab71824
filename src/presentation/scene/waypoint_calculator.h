#pragma once

#include "engine/world/component.h"

namespace engine {
class LineRenderer;
class NavAgent;
}  // namespace engine

namespace game {

/// Draws an agent's way to a place on the ground, until the agent is close to it.
class WaypointCalculator : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::LineRenderer> lineRenderer;
    /// Moved to the destination.
    engine::Ref<engine::Transform> targetPoint;
    /// Repeats of the texture for each unit of length.
    float textureScaleMultiplier = 0;
    /// Without `autoAdjust`, how fast the tiling follows the length.
    float autoAdjustSmooth = 0;
    bool autoAdjust = false;
    engine::Ref<engine::NavAgent> agent;

    void SetState(bool state, engine::Vector3 destination);
    float CalculateLineRendererLength() const;

private:
    void OnFrame() override;
    void FitTexture();

    bool _isActive = false;
};

}  // namespace game
