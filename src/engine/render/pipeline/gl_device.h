#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/render/draw_counters.h"
#include "engine/render/pipeline/draw_queue.h"
#include "engine/render/pipeline/edge_filter.h"
#include "engine/render/pipeline/gl_handle.h"
#include "engine/render/pipeline/render_target.h"
#include "engine/render/pipeline/shaders.h"

namespace engine {

struct Pass {
    PassUniforms uniforms;
    bool castsShadows = false;  ///< It draws into a shadow map.
    const DepthTarget* shadowMap = nullptr;
    int shadowTaps = 0;
    int spotLights = 0;
    bool filterEdges = false;
};

/// Turns draw queues into GL calls, and keeps the device's copies of shaders and textures.
class GlDevice {
public:
    GlDevice();

    /// The processor draws, for want of a graphics card.
    bool IsSoftware() const { return _software; }

    void BeginFrame();
    /// Builds the queue and draws it into the current target.
    void Draw(DrawQueue& queue, const Pass& pass);
    void WaitUntilDrawn();

    /// From here on, surfaces with this texture show what is drawn into the target.
    RenderTarget& TargetFor(const TexturePtr& texture, int samples);

    const DrawCounters& Counters() const { return _counters; }

private:
    struct DeviceTexture {
        GlHandle handle;
        std::uint32_t revision = 0;
        float anisotropy = 1.0f;
        std::optional<RenderTarget> target;
    };

    void DescribeVertices();
    void DrawBatches(std::span<const DrawQueue::Batch> batches, const Pass& pass);
    void FilterEdges();
    void UseProgram(const ShaderFeatures& features);
    void BindTexture(const TexturePtr& texture);

    bool _software = false;
    bool _hasAnisotropy = false;
    GlHandle _vertexArray = GlHandle::NewVertexArray();
    GlHandle _vertexBuffer = GlHandle::NewBuffer();
    GlHandle _indexBuffer = GlHandle::NewBuffer();
    GlHandle _uniformBuffer = GlHandle::NewBuffer();
    std::map<ShaderFeatures, GlHandle> _programs;
    std::map<std::weak_ptr<Texture>, DeviceTexture, std::owner_less<>> _textures;
    EdgeFilter _edgeFilter;
    DrawCounters _counters;
};

}  // namespace engine
