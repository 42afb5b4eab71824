/*
 * Keeps a line renderer on the navigation path from an agent to a target point. SetState places
 * the target and switches the work on or off; while it is on, OnFrame asks for a new path, hands
 * its corners to the line and has FitTexture match the texture to the line's length.
 */
#include "presentation/scene/waypoint_calculator.h"

#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/line_renderer.h"

namespace game {
namespace {

constexpr float kSampleRadius = 5;
constexpr float kHideDistance = 4;

}  // namespace

void WaypointCalculator::SetState(bool state, engine::Vector3 destination) {
    _isActive = state;
    destination.y = agent->GetTransform().Position().y;
    // With no navigable spot within the radius, the destination itself is used, at the agent's
    // height.
    targetPoint->SetPosition(engine::Navigation::SamplePosition(destination, kSampleRadius).value_or(destination));
    if (!state) lineRenderer->points.clear();
}

float WaypointCalculator::CalculateLineRendererLength() const {
    const std::vector<engine::Vector3>& points = lineRenderer->points;
    float length = 0;
    for (size_t i = 1; i < points.size(); ++i) length += engine::Distance(points[i - 1], points[i]);
    return length;
}

void WaypointCalculator::OnFrame() {
    if (!_isActive) return;
    const engine::Vector3 target = targetPoint->Position();
    engine::NavPath path = agent->CalculatePath(target);
    // With no path, the line last drawn stays.
    if (path.corners.empty()) return;
    if (engine::Distance(path.corners.front(), engine::Vector3(target.x, 0, target.z)) < kHideDistance) {
        lineRenderer->points.clear();
        return;
    }
    // FitTexture measures these points, so they must be in place first.
    lineRenderer->points = std::move(path.corners);
    FitTexture();
}

void WaypointCalculator::FitTexture() {
    const float repeats = textureScaleMultiplier * CalculateLineRendererLength();
    if (autoAdjust) {
        lineRenderer->textureScale = {repeats, 1};
        return;
    }
    using engine::material_property::kTiling;
    engine::Material& material = *lineRenderer->OwnMaterial();
    // Covers a share of the remaining gap each frame, so the tiling slows as it nears the target.
    const float tiling = engine::Lerp(material.GetVector(kTiling).x, repeats, engine::Time::Delta() * autoAdjustSmooth);
    material.SetVector(kTiling, {tiling, 1, 0, 0});
}

}  // namespace game
