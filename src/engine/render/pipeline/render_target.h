#pragma once

#include "engine/math/color.h"
#include "engine/render/pipeline/gl_handle.h"
#include "engine/render/texture.h"

namespace engine {

/// A picture on the device that a scene is drawn into, with smoothed edges when it has several samples.
class RenderTarget {
public:
    RenderTarget(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    unsigned TextureId() const { return _picture.Id(); }

    /// Clears it; draw calls go to it from here on.
    void BeginScene(const Color& background);
    /// Makes the picture. Further draw calls go on top of it, without depth.
    void EndScene();

    void CopyToWindow() const;
    Texture Read() const;

private:
    int _width;
    int _height;
    int _samples;
    GlHandle _picture;
    GlHandle _pictureFrame = GlHandle::NewFramebuffer();
    GlHandle _sceneFrame = GlHandle::NewFramebuffer();
    GlHandle _depth;
    GlHandle _sampledColor;
};

/// A square depth map that lit surfaces test against.
class DepthTarget {
public:
    explicit DepthTarget(int size);

    int Size() const { return _size; }
    unsigned TextureId() const { return _texture.Id(); }

    /// Draw calls go to it from here on, starting from an empty map or from a copy of another.
    void BeginEmpty();
    void BeginFrom(const DepthTarget& other);

private:
    void Bind();

    int _size;
    GlHandle _texture;
    GlHandle _frame = GlHandle::NewFramebuffer();
};

}  // namespace engine
