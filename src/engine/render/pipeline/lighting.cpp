/*
 * Fills in the uniforms that light a pass, and combines the screen tints into one colour matrix.
 * LitPass takes the current sky, the sun and the spots from the active lights, while StudioPass
 * uses fixed daylight that turns with the view. Both start from SkyLitPass, and whatever they do
 * not set stays at its default.
 */
#include "engine/render/pipeline/lighting.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/light.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sky.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

// With the day's ambient light, these bring a surface that faces the light to just over its own colour.
constexpr float kSunStrength = 0.47f;
constexpr float kSpotStrength = 0.09f;
constexpr float kSpotCore = 0.75f;  // The share of the cone that is fully lit.

Vector4 Rgb(const Color& color) { return {color.r, color.g, color.b, 0.0f}; }

Pass SkyLitPass(const View& view, const SkyColors& sky) {
    Pass pass;
    pass.uniforms.viewProjection = view.viewProjection;
    pass.uniforms.toViewer = Vector4(-view.forward, 0.0f);
    pass.uniforms.ambientAbove = Rgb(sky.ambientAbove);
    pass.uniforms.ambientBelow = Rgb(sky.ambientBelow);
    return pass;
}

// Packs a spot for the shader, with the divisions done beforehand. An angle of 60 degrees has its
// edge at cos 30 = 0.866 and its core at cos 22.5 = 0.924, so the falloff is 1 / 0.058, about 17.
// The lower bound on softness avoids dividing by zero for very narrow cones.
PassUniforms::Spot Describe(const Light& light) {
    const float halfAngle = light.spotAngle * kDegreesToRadians / 2.0f;
    const float edge = std::cos(halfAngle);
    const float softness = std::max(std::cos(halfAngle * kSpotCore) - edge, 1e-4f);
    return {{light.GetTransform().Position(), 1.0f / (light.range * light.range)},
            {light.GetTransform().Forward(), edge},
            {Vector3(Rgb(light.color)) * (light.intensity * kSpotStrength), 1.0f / softness}};
}

/// Around everything that a spot can light.
Bounds Reach(const Light& light) {
    const Transform& lamp = light.GetTransform();
    // At 60 degrees and a range of 10 the cone's rim is 2 * 10 * sin 30 = 10 wide.
    const float width = 2.0f * light.range * std::sin(light.spotAngle * kDegreesToRadians / 2.0f);
    const Bounds cone{{-width / 2, -width / 2, 0.0f}, {width / 2, width / 2, light.range}};
    return cone.Transformed(Compose(lamp.Position(), lamp.Rotation(), kOne));
}

void AddSpots(Pass& pass, const View& view) {
    std::vector<const Light*> spots;
    for (const Light* light : ActiveList<Light>::All()) {
        const bool shining = light->kind == Light::Kind::Spot && light->intensity > 0.0f && light->range > 0.0f;
        // Checking the range here also keeps Describe from dividing by zero.
        if (shining && view.Sees(Reach(*light))) spots.push_back(light);
    }
    // Sorts by sideways distance from the line of sight, so spots near the middle of the picture
    // win when there are more than fit.
    std::ranges::stable_sort(spots, {}, [&view](const Light* light) {
        return SqrLength(ProjectOnPlane(Reach(*light).Center() - view.position, view.forward));
    });

    // An unused slot is black. Filling both spares a shader for each count.
    pass.spotLights = spots.empty() ? 0 : kMaxSpotLights;
    for (int i = 0; i < kMaxSpotLights && i < std::ssize(spots); ++i) pass.uniforms.spots[i] = Describe(*spots[i]);
}

}  // namespace

const Light* FindSun() {
    const Light* sun = nullptr;
    // The last active directional light wins, and without one the result is null.
    for (const Light* light : ActiveList<Light>::All()) {
        if (light->kind == Light::Kind::Directional) sun = light;
    }
    return sun;
}

Pass LitPass(const View& view) {
    Pass pass = SkyLitPass(view, CurrentSkyColors());
    if (const Light* sun = FindSun()) {
        pass.uniforms.toSun = Vector4(-sun->GetTransform().Forward(), 0.0f);
        pass.uniforms.sunColor = Rgb(sun->color) * (sun->intensity * kSunStrength);
    }
    AddSpots(pass, view);
    return pass;
}

Pass StudioPass(const View& view) {
    Pass pass = SkyLitPass(view, kDaySky);
    // From the viewer's side, above and to the left.
    pass.uniforms.toSun = Vector4(Normalized(view.up * 0.8f - view.right * 0.5f - view.forward), 0.0f);
    pass.uniforms.sunColor = Rgb(Light::kDaylight) * kSunStrength;
    return pass;
}

Matrix4 ColorGrade() {
    // Multiplied with a colour, this puts its weighted brightness into all three channels.
    const glm::mat3 toGrey = glm::outerProduct(kOne, Vector3(0.3f, 0.59f, 0.11f));
    glm::mat3 grade(1.0f);
    for (const ScreenTint* tint : ActiveList<ScreenTint>::All()) {
        const float saturation = Lerp(1.0f, tint->saturation, tint->weight);
        const Color filter = Lerp(kWhite, tint->filter, tint->weight);
        const glm::mat3 filtered(filter.r, 0, 0, 0, filter.g, 0, 0, 0, filter.b);
        // Mixes the colour with its grey, then filters it. Half saturation turns pure red into
        // (0.65, 0.15, 0.15). Multiplying from the left applies a later tint to the result of the
        // earlier ones; a weight of 0 changes nothing.
        grade = filtered * (glm::mat3(saturation) + toGrey * (1.0f - saturation)) * grade;
    }
    return Matrix4(grade);
}

}  // namespace engine
