/*
 * Moves one light over a spot and fades its intensity up or down.
 */
#include "presentation/effects/spotlight_controller.h"

#include "engine/render/light.h"
#include "engine/tween/tween.h"
#include "engine/world/scene_object.h"

namespace game {
namespace {

constexpr float kHeight = 10;
constexpr float kFadeDuration = 0.4f;

}  // namespace

void SpotlightController::SetActiveSpotlight(bool state, engine::Vector3 position) {
    engine::Light& light = *spotlight;
    // The height given is ignored: (3, 1, 7) puts the light at (3, 10, 7). This also applies when
    // switching off.
    light.GetTransform().SetPosition({position.x, kHeight, position.z});

    const auto setIntensity = [&light](float value) { light.intensity = value; };
    engine::tween::Kill(light.GetObject());
    // Starting from the current intensity lets an interrupted fade turn round without a jump.
    engine::tween::Between(&light, light.intensity, state ? intensity : 0, kFadeDuration, setIntensity)
        .Id(light.GetObject());
}

}  // namespace game
