#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"
#include "engine/render/pipeline/draw_queue.h"
#include "engine/render/pipeline/surface.h"
#include "engine/render/pipeline/view.h"

namespace engine {

class Renderer;

/// Puts geometry into a pass's queue. Everything is moved into the world on the processor: with meshes this small
/// that is cheap, and it lets any number of objects share one draw call.
class Painter {
public:
    enum class Purpose { Scene, Shadow, Overlay };

    /// Starts the queue afresh.
    Painter(DrawQueue& queue, const View& view, Purpose purpose);

    const View& GetView() const { return _view; }
    bool PaintsShadows() const { return _purpose == Purpose::Shadow; }
    DrawQueue& Queue() { return _queue; }

    /// How one of the renderer's materials is drawn in this pass, sorted as if it stood at `place`.
    Surface SurfaceOf(const Renderer& renderer, int slot, const Vector3& place) const;

    /// Vertices follow their bone's pose when it has one, and otherwise `pose`.
    void AddMesh(const Renderer& renderer, const Mesh& mesh, const Matrix4& pose, std::span<const Matrix4> bones = {});
    void AddMeshPart(const Surface& surface, const Mesh& mesh, std::span<const std::uint32_t> indices,
                     const Matrix4& pose, std::span<const Matrix4> bones = {});
    void AddDrawList(const DrawList& list, const CanvasPlacement& placement);

private:
    DrawQueue& _queue;
    const View& _view;
    Purpose _purpose;
    std::vector<std::uint32_t> _shown;  ///< The triangles of a mesh's part that its facing groups leave in.
};

}  // namespace engine
