/*
 * Queues the sky and the vignettes as ribbons of coloured vertices. The sky lies just inside the
 * far plane and is tested against depth, in a queue between opaque and transparent materials, so
 * it fills what opaque surfaces left open and see-through ones blend over it. Vignettes are laid
 * out in screen coordinates instead.
 */
#include "engine/render/pipeline/backdrop.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/screen_tint.h"
#include "engine/render/sky.h"

namespace engine {
namespace {

constexpr int kSkyQueue = (Material::kOpaqueQueue + Material::kTransparentQueue) / 2;
constexpr int kSkyBands = 16;
constexpr float kHazeEnd = -0.15f;  // Below this height of a sight line, the sky is one colour.

constexpr int kVignetteSides = 24;
/// How the vignette thickens, by distance from the middle; the screen's edges are at 1 and its corners at 1.41.
constexpr std::array<Vector2, 4> kVignetteRings{{{0.6f, 0.0f}, {0.85f, 0.15f}, {1.1f, 0.55f}, {1.45f, 1.0f}}};

Color SkyColor(const SkyColors& sky, float height) {
    // The height is the y of a unit sight line, so -0.075 is halfway from horizon to nadir. Above
    // the horizon, 0.5 leaves 0.125 of the horizon's colour.
    if (height < 0.0f) return Lerp(sky.horizon, sky.nadir, height / kHazeEnd);
    return Lerp(sky.zenith, sky.horizon, std::pow(1.0f - height, 3.0f));
}

void PaintVignette(Painter& painter, Vector2 screenSize, const Color& color) {
    const DrawOrder beneathAll{.sortingOrder = std::numeric_limits<int>::min()};
    for (std::size_t ring = 1; ring < kVignetteRings.size(); ++ring) {
        const auto vertices = painter.Queue().AddRibbon({.blended = true}, beneathAll, kVignetteSides + 1);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            // The remainder brings the last pair back to the first angle exactly, which closes the
            // ring.
            const float angle = 2.0f * kPi * static_cast<float>(i / 2 % kVignetteSides) / kVignetteSides;
            // Even vertices lie on the outer ring and odd ones on the inner. An alpha of 0.5
            // becomes 0.275 on the ring at 1.1.
            const Vector2 edge = kVignetteRings[ring - i % 2];
            const Vector2 point = Vector2(std::cos(angle), std::sin(angle)) * edge.x;
            vertices[i].position = Vector3((point + 1.0f) * 0.5f * screenSize, 0.0f);
            vertices[i].color = ToColor32(color.WithAlpha(color.a * edge.y));
        }
    }
}

}  // namespace

Color PaintSky(Painter& painter, const Camera& camera) {
    const View& view = painter.GetView();
    const SkyColors sky = CurrentSkyColors();
    const DrawState state{.graded = true, .testDepth = true};
    // An orthographic camera's rays are parallel, so it borrows the spread of an ordinary lens.
    const float spread = camera.orthographic ? 0.5f : camera.HalfSizeAt(1.0f).y;
    const auto heightAt = [&](float y) { return Normalized(view.forward + view.up * y * spread).y; };
    // When even the top edge looks below the haze, no ribbon is queued and the caller gets the one
    // colour.
    if (heightAt(1.0f) < kHazeEnd) return sky.nadir;

    const auto vertices = painter.Queue().AddRibbon(state, {.queue = kSkyQueue}, kSkyBands + 1);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // Reaching 1.01 instead of 1 leaves no gap at the screen's edges.
        const Vector2 point(i % 2 == 0 ? -1.01f : 1.01f, Lerp(-1.01f, 1.01f, static_cast<float>(i / 2) / kSkyBands));
        vertices[i].position = camera.ViewportToWorldPoint({point * 0.5f + 0.5f, camera.lens.farClip * 0.98f});
        vertices[i].color = ToColor32(SkyColor(sky, heightAt(point.y)));
    }
    return sky.nadir;
}

void PaintVignettes(Painter& painter, Vector2 screenSize) {
    for (const ScreenTint* tint : ActiveList<ScreenTint>::All()) {
        // A vignette alpha of 0.8 at a weight of 0.5 paints at 0.4.
        const float strength = tint->vignette.a * Clamp01(tint->weight);
        if (strength > 0.0f) PaintVignette(painter, screenSize, tint->vignette.WithAlpha(strength));
    }
}

}  // namespace engine
