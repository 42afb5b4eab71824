/*
 * Fits a square map, seen from the sun, around the shadow receivers in view and fills it in two
 * layers. Casters that have kept still go into a kept map, redrawn only when the area or the set
 * of them changes; each update copies that map and draws the moving casters on top. Update runs
 * these steps in order and hands the result to the pass, while _area, _areaChanged and
 * _restingContents carry over between calls.
 */
#include "engine/render/pipeline/shadow_map.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <utility>

#include "engine/render/camera.h"
#include "engine/render/pipeline/painter.h"
#include "engine/render/quality.h"
#include "engine/render/renderer.h"

namespace engine {
namespace {

// Counted in calls of IsAtRest, not in seconds.
constexpr int kFramesToSettle = 180;
constexpr float kHalfDepth = 100.0f;
constexpr float kLongestShadow = 20.0f;
// The area is wider than needed and grows in steps, so that the camera can wander before it must be drawn anew.
constexpr float kSlack = 1.12f;
constexpr float kWidthStep = 1.15f;
constexpr float kMostWaste = 1.7f;
constexpr float kLeastWidth = 12.0f;

// Boxes that do not meet give a flat box, not an inverted one: 0 to 2 and 5 to 6 give 5 to 5.
Bounds Overlap(const Bounds& a, const Bounds& b) {
    const Vector3 low = glm::max(a.min, b.min);
    return {low, glm::max(low, glm::min(a.max, b.max))};
}

/// Around the part of the camera's view, up to the shadow distance, that lies between two heights.
Bounds ViewSlab(const Camera& camera, float bottom, float top, const Matrix4& space) {
    // The bits of i pick right, top and far: 5 is the far corner at the bottom right.
    const auto corner = [&camera](int i) {
        const float depth = i & 4 ? Quality().shadowDistance : camera.lens.nearClip;
        return camera.ViewportToWorldPoint({i & 1, i >> 1 & 1, depth});
    };
    std::optional<Bounds> slab;
    const auto enclose = [&](Vector3 point) {
        point = TransformPoint(space, point);
        if (!slab) slab = Bounds{point, point};
        slab->Enclose(point);
    };
    // Each edge is visited from both ends, and both visits count: for one from height 10 to -2 and
    // a slab from 0 to 3, the first end is cut at 3 and the other at 0.
    for (int i = 0; i < 8; ++i) {
        for (const int axis : {1, 2, 4}) {
            const Vector3 a = corner(i), b = corner(i ^ axis);
            if (std::max(a.y, b.y) < bottom || std::min(a.y, b.y) > top) continue;
            enclose(Lerp(a, b, InverseLerp(a.y, b.y, Clamp(a.y, bottom, top))));
        }
    }
    return slab.value_or(Bounds{});
}

float WidthOf(const Bounds& region) { return std::max({region.Size().x, region.Size().y, kLeastWidth}); }

}  // namespace

void ShadowMap::Update(GlDevice& device, const Camera& camera, const View& view, const Quaternion& sunRotation,
                       std::span<const Candidate> candidates, Pass& pass) {
    const std::optional<Bounds> region = ShadowedRegion(camera, glm::mat4_cast(Inverse(sunRotation)), candidates);
    if (!region) return;
    // Must come before the loop, because IsAtRest reads _areaChanged.
    if (!Covers(*region, sunRotation)) Fit(*region, sunRotation);

    const View sunView = SunView();
    std::vector<const Renderer*> resting, moving;
    Contents contents;
    for (const auto& [renderer, bounds, visible] : candidates) {
        if (!renderer->castShadows) continue;
        if (!IsAtRest(*renderer)) {
            // A moving caster counts only if its shadow can fall into the view. Resting ones are
            // not tested against the view, or turning the camera would change the kept map's
            // contents.
            if (view.Sees(bounds, sunView.forward * kLongestShadow) && sunView.Sees(bounds)) moving.push_back(renderer);
        } else if (sunView.Sees(bounds)) {
            resting.push_back(renderer);
            contents.emplace_back(renderer->InstanceId(), renderer->_lastShadowStamp);
        }
    }

    // The exchange stands first so that the flag is reset even when the contents differ as well.
    if (std::exchange(_areaChanged, false) || _restingContents != contents) {
        _restingContents = std::move(contents);
        _resting.BeginEmpty();
        Draw(device, sunView, resting);
    }
    _complete.BeginFrom(_resting);
    Draw(device, sunView, moving);

    // From clip space to the map's texels inside its rim.
    const float texel = 1.0f / static_cast<float>(Size());
    // For a map of 1024 texels, clip space from -1 to 1 lands on texels 1 to 1023, matching the
    // viewport set by DepthTarget. Depth goes to the full range from 0 to 1.
    const Vector3 half(0.5f - texel, 0.5f - texel, 0.5f);
    pass.shadowMap = &_complete;
    pass.uniforms.worldToShadow = Compose(Vector3(0.5f), kIdentity, half) * sunView.viewProjection;
    pass.uniforms.shadow = {_area.width * texel, texel, 0.0f, 0.0f};
}

std::optional<Bounds> ShadowMap::ShadowedRegion(const Camera& camera, const Matrix4& worldToSun,
                                                std::span<const Candidate> candidates) {
    std::optional<Bounds> receivers;
    for (const auto& [renderer, bounds, visible] : candidates) {
        if (!visible || !renderer->receiveShadows || !renderer->SharedMaterial()->lit) continue;
        if (!receivers) receivers = bounds;
        receivers->Enclose(bounds);
    }
    if (!receivers) return std::nullopt;
    return Overlap(ViewSlab(camera, receivers->min.y, receivers->max.y, worldToSun),
                   receivers->Transformed(worldToSun));
}

// Call once per caster and update, since each call counts a frame. After a change the counter
// stands at 180, and the 180th quiet call brings it to 0. A stamp of 0 never counts as resting.
bool ShadowMap::IsAtRest(Renderer& renderer) const {
    const std::size_t stamp = renderer.ShadowStamp();
    const std::size_t last = std::exchange(renderer._lastShadowStamp, stamp);
    // A newcomer has to keep still for a while too, unless the kept map is about to be drawn anyway.
    const bool disturbed = last == 0 ? !_areaChanged : stamp != last;
    renderer._framesUntilSettled = disturbed ? kFramesToSettle : std::max(renderer._framesUntilSettled - 1, 0);
    return stamp != 0 && renderer._framesUntilSettled == 0;
}

// The rotation must be equal exactly, so any turn of the sun leads to a new fit and a redrawn kept
// map.
bool ShadowMap::Covers(const Bounds& region, const Quaternion& sunRotation) const {
    const Bounds covered = Bounds::Around(_area.centre, {_area.width, _area.width, kHalfDepth});
    return _area.rotation == sunRotation && _area.width <= WidthOf(region) * kMostWaste &&
           covered.Contains(region.min) && covered.Contains(region.max);
}

void ShadowMap::Fit(const Bounds& region, const Quaternion& sunRotation) {
    const float wanted = WidthOf(region) * kSlack;
    // The width stays while it is neither too small nor too wasteful. A region 12 wide wants 13.44
    // and gets 1.15 to the 19th, about 14.2. A new width is at most about 1.29 times the need,
    // well under kMostWaste, so it is not rejected at once.
    if (wanted > _area.width || _area.width > WidthOf(region) * kMostWaste) {
        _area.width = std::pow(kWidthStep, std::ceil(std::log(wanted) / std::log(kWidthStep)));
    }
    // Moving by whole texels leaves every shadow's edge where it was.
    const float texel = _area.width / static_cast<float>(Size() - 2);
    _area.centre = glm::round(region.Center() / texel) * texel;
    _area.rotation = sunRotation;
    _areaChanged = true;
}

// The centre is kept in the sun's own axes, so it is subtracted after the turn into them.
View ShadowMap::SunView() const {
    const float half = _area.width / 2.0f;
    return View(Compose(-_area.centre, Inverse(_area.rotation), kOne),
                glm::orthoLH_NO(-half, half, -half, half, -kHalfDepth, kHalfDepth));
}

// Draws into whichever map was begun last. The painter empties _queue first, so both layers can
// share it.
void ShadowMap::Draw(GlDevice& device, const View& sunView, std::span<const Renderer* const> casters) {
    Painter painter(_queue, sunView, Painter::Purpose::Shadow);
    for (const Renderer* caster : casters) caster->Paint(painter);
    device.Draw(_queue, {.uniforms = {.viewProjection = sunView.viewProjection}, .castsShadows = true});
}

}  // namespace engine
