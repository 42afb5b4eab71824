#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/math/shapes.h"
#include "engine/render/pipeline/gl_device.h"
#include "engine/render/pipeline/view.h"

namespace engine {

class Camera;
class Renderer;

/// A renderer that a camera may draw in this frame.
struct Candidate {
    Renderer* renderer;
    Bounds bounds;
    bool visible;
};

/// The sun's shadows over what a camera sees. Things at rest are drawn once into a map that is kept,
/// and each frame adds only what moves to a copy of it.
class ShadowMap {
public:
    explicit ShadowMap(int size) : _resting(size), _complete(size) {}

    int Size() const { return _complete.Size(); }

    /// Brings the map up to date and has the pass use it.
    void Update(GlDevice& device, const Camera& camera, const View& view, const Quaternion& sunRotation,
                std::span<const Candidate> candidates, Pass& pass);

private:
    /// The square that the map covers, in the sun's own axes.
    struct Area {
        Quaternion rotation;
        Vector3 centre;
        float width = 0.0f;
    };
    using Contents = std::vector<std::pair<int, std::size_t>>;

    static std::optional<Bounds> ShadowedRegion(const Camera& camera, const Matrix4& worldToSun,
                                                std::span<const Candidate> candidates);
    bool IsAtRest(Renderer& renderer) const;
    bool Covers(const Bounds& region, const Quaternion& sunRotation) const;
    void Fit(const Bounds& region, const Quaternion& sunRotation);
    View SunView() const;
    void Draw(GlDevice& device, const View& sunView, std::span<const Renderer* const> casters);

    Area _area;
    DepthTarget _resting;
    DepthTarget _complete;
    Contents _restingContents;
    bool _areaChanged = true;
    DrawQueue _queue;
};

}  // namespace engine
