/*
 * Keeps a layer's paint as a grid of colours, mirrors each change into a texture, and lets moving
 * ellipsoids wipe it away. Activate builds grid and texture; until then clearing, fading and
 * erasing do nothing. From there on cells change through SetCell, which keeps the colour, the
 * count of clean cells and the shown pixel in step. Enabled layers stand in one shared list, which
 * a PaintSphere walks on each frame, sweeping from its last position to its present one.
 */
#include "engine/physics/painting.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/world/transform.h"

namespace engine {
namespace {

/// The outer share of a brush's radius over which it fades out.
constexpr float kSoftEdge = 0.15f;
/// A brush that moves farther in one frame was carried there, not driven.
constexpr float kLongestStroke = 3.0f;

bool IsClean(const Color& cell) { return cell.a < 0.5f; }

// Measures from the origin to the segment that starts at `from` and spans `along`. With from (-2,
// 1, 0) and along (4, 0, 0) the share is 8 / 16 = 0.5, the nearest point (0, 1, 0) and the result
// 1. The tiny floor avoids a division by zero for a brush at rest.
float DistanceFromOrigin(Vector3 from, Vector3 along) {
    const float share = Clamp01(-glm::dot(from, along) / std::max(glm::dot(along, along), 1e-12f));
    return glm::length(from + along * share);
}

}  // namespace

void PaintableTexture::Activate() {
    if (IsActivated()) return;

    // The longer side gets `resolution` cells and the other its proportion: a size of 2 by 1 at
    // 128 gives 128 by 64.
    const Vector2 cells = size / std::max(size.x, size.y) * static_cast<float>(resolution);
    _texture = std::make_shared<Texture>(std::max(RoundToInt(cells.x), 1), std::max(RoundToInt(cells.y), 1));
    // SetCell counts by difference from the old value, so the cells need one that agrees with a
    // clean count of 0 before Clear runs.
    _cells.assign(_texture->Pixels().size(), kWhite);
    Clear();
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>()) {
        renderer->overrides.SetTexture(material_property::kBaseMap, _texture);
    }
}

void PaintableTexture::Clear() {
    if (!IsActivated()) return;
    const Cells cells = Edit();
    for (size_t i = 0; i < _cells.size(); ++i) SetCell(cells, static_cast<int>(i), color);
}

void PaintableTexture::FadeTowardsColor(float amount) {
    // The pixels are taken for editing at the first cell that changes, so that a layer at rest keeps its revision
    // and is not sent to the device again. A fade touches every cell on every frame, so it must not look the
    // texture and the pattern up for each.
    std::optional<Cells> cells;
    for (size_t i = 0; i < _cells.size(); ++i) {
        const Color cell = _cells[i];
        if (cell == color) continue;
        if (!cells) cells = Edit();
        SetCell(*cells, static_cast<int>(i),
                {MoveTowards(cell.r, color.r, amount), MoveTowards(cell.g, color.g, amount),
                 MoveTowards(cell.b, color.b, amount), MoveTowards(cell.a, color.a, amount)});
    }
}

void PaintableTexture::Erase(Vector3 from, Vector3 to, const glm::mat3& halfAxes) {
    // A flattened brush has no inverse. The comparison is negated so that a determinant that is
    // not a number is turned away too.
    if (!IsActivated() || !(std::abs(glm::determinant(halfAxes)) > 1e-9f)) return;

    // The grid's own space has a cell's middle at each whole X and Z.
    const glm::ivec2 cells(_texture->Width(), _texture->Height());
    const Vector2 cellSize = size / Vector2(cells);
    // The middle of cell (0, 0), half a cell in from the corner: a side of 1 with 4 cells gives
    // (0.25 - 1) / 2 = -0.375.
    const Vector2 firstCell = (cellSize - size) / 2.0f;
    const Matrix4 gridToWorld = GetTransform().WorldMatrix() *
                                Compose({firstCell.x, 0.0f, firstCell.y}, kIdentity, {cellSize.x, 1.0f, cellSize.y});
    if (glm::determinant(gridToWorld) == 0.0f) return;

    const Vector3 reach = glm::abs(halfAxes[0]) + glm::abs(halfAxes[1]) + glm::abs(halfAxes[2]);
    const Bounds stroke =
        Bounds{glm::min(from, to) - reach, glm::max(from, to) + reach}.Transformed(glm::inverse(gridToWorld));
    // In this space the ellipsoid is a unit sphere, so a single length test serves any stretch or
    // rotation.
    const glm::mat3 worldToBrush = glm::inverse(halfAxes);
    const Vector3 along = worldToBrush * (to - from);

    // The box is measured in cells here, so rounding inwards visits the cells whose middles lie in
    // it. Its height is ignored, because the distance test below rejects cells that the brush
    // passes above or below.
    for (int y = std::max(CeilToInt(stroke.min.z), 0); y <= std::min(FloorToInt(stroke.max.z), cells.y - 1); ++y) {
        for (int x = std::max(CeilToInt(stroke.min.x), 0); x <= std::min(FloorToInt(stroke.max.x), cells.x - 1); ++x) {
            const int index = y * cells.x + x;
            if (_cells[index].a <= 0.0f) continue;
            const Vector3 point = TransformPoint(gridToWorld, Vector3(x, 0, y));
            const float distance = DistanceFromOrigin(worldToBrush * (from - point), along);
            // Cover is 0 up to a distance of 0.925, 0.5 on the surface and 1 from 1.075 on; 1.03
            // gives 0.7.
            const float cover = Clamp01((distance - 1.0f) / kSoftEdge + 0.5f);
            // Cover can only fall here, so a stroke never brings paint back, and going over the
            // same place twice takes no more than once.
            if (cover < _cells[index].a) SetCell(index, _cells[index].WithAlpha(cover));
        }
    }
}

float PaintableTexture::CleanShare() const {
    return _cells.empty() ? 0.0f : static_cast<float>(_cleanCells) / static_cast<float>(_cells.size());
}

// The list holds bare pointers, so a layer has to leave it in OnDisable before it goes away.
void PaintableTexture::OnEnable() { _enabledLayers.push_back(this); }

void PaintableTexture::OnDisable() { std::erase(_enabledLayers, this); }

PaintableTexture::Cells PaintableTexture::Edit() {
    Cells cells{.pixels = _texture->EditPixels(), .width = _texture->Width(), .height = _texture->Height()};
    if (pattern) {
        cells.pattern = pattern->Pixels();
        cells.patternWidth = pattern->Width();
        cells.patternHeight = pattern->Height();
    }
    return cells;
}

void PaintableTexture::SetCell(int index, const Color& value) { SetCell(Edit(), index, value); }

void PaintableTexture::SetCell(const Cells& cells, int index, const Color& value) {
    // The two tests subtract as numbers: alpha going from 0.6 to 0.4 adds 1. This must come before
    // the old value is overwritten.
    _cleanCells += IsClean(value) - IsClean(_cells[index]);
    _cells[index] = value;

    const int x = index % cells.width;
    const int y = index / cells.width;
    // Picks the pattern pixel by whole-number scaling, multiplying before dividing so that the
    // fraction is not lost early: column 64 of 128 on a pattern 32 wide reads column 16.
    const Color look = cells.pattern.empty()
                           ? kWhite
                           : ToColor(cells.pattern[(y * cells.patternHeight / cells.height) * cells.patternWidth +
                                                   x * cells.patternWidth / cells.width]);
    cells.pixels[index] = ToColor32(look * value);
}

void GradualFade::OnFrame() {
    if (speed <= 0.0f) return;
    if (const Ref<PaintableTexture> layer = GetComponent<PaintableTexture>())
        layer->FadeTowardsColor(speed * Time::Delta());
}

void ChangeCounter::OnEnable() { _hasReported = false; }

void ChangeCounter::OnAfterFrame() {
    const Ref<PaintableTexture> layer = GetComponent<PaintableTexture>();
    // Exact comparison is enough, since equal counts give an equal quotient.
    if (!layer || !layer->IsActivated() || (_hasReported && layer->CleanShare() == _ratio)) return;

    // Stored before the event is raised, so that listeners already read the new ratio.
    _ratio = layer->CleanShare();
    _hasReported = true;
    onUpdated.Raise();
}

// Without this, a brush enabled again nearby would wipe a line from where it was switched off.
void PaintSphere::OnEnable() { _lastPosition.reset(); }

void PaintSphere::OnFrame() {
    const Vector3 position = GetTransform().Position();
    const bool wasDriven = _lastPosition && Distance(*_lastPosition, position) <= kLongestStroke;
    // The columns are the half axes in world space: radius 0.5 with scale (2, 1, 1) gives lengths
    // 1, 0.5 and 0.5.
    const glm::mat3 halfAxes(Compose(kZero, GetTransform().Rotation(), scale * radius));
    for (PaintableTexture* layer : PaintableTexture::_enabledLayers) {
        layer->Erase(wasDriven ? *_lastPosition : position, position, halfAxes);
    }
    _lastPosition = position;
}

}  // namespace engine
