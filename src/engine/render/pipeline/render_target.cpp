/*
 * Draws scenes away from the window: one framebuffer takes the scene with depth, a second holds
 * the finished picture without it. With several samples the scene's colour has its own
 * multisampled buffer, which EndScene resolves into the picture; otherwise both framebuffers share
 * the picture's texture. The order is BeginScene, draw calls, EndScene, then copying or reading.
 * DepthTarget holds depth alone, in a texture that shaders compare against.
 */
#include "engine/render/pipeline/render_target.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

// Acts on the framebuffer bound at the time, so the caller binds it first, and keeps the returned
// handle.
GlHandle AttachRenderbuffer(GLenum attachment, GLenum format, int width, int height, int samples) {
    GlHandle buffer = GlHandle::NewRenderbuffer();
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
    return buffer;
}

// Leaves reading and drawing on different framebuffers, so each caller binds the one it wants
// afterwards.
void Blit(GLuint from, GLuint to, int width, int height, GLbitfield what) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, what, GL_NEAREST);
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, int samples) : _width(width), _height(height), _samples(samples) {
    _picture = GlHandle::NewPicture(GL_RGBA8, width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFrame.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Id(), 0);

    GLint maxSamples = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &maxSamples);
    // With a device limit of 4, a request for 8 gets 4, while 0 or 1 gets plain buffers. Matches
    // compares the request, not this number, so asking for 8 again still matches.
    const int used = samples > 1 ? std::min(samples, maxSamples) : 0;
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFrame.Id());
    _depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, used);
    if (used > 0) {
        _sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, used);
    } else {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _picture.Id(), 0);
    }
}

bool RenderTarget::Matches(int width, int height, int samples) const {
    return width == _width && height == _height && samples == _samples;
}

void RenderTarget::BeginScene(const Color& background) {
    glBindFramebuffer(GL_FRAMEBUFFER, _sceneFrame.Id());
    glViewport(0, 0, _width, _height);
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::EndScene() {
    if (_sampledColor.Id() != 0) Blit(_sceneFrame.Id(), _pictureFrame.Id(), _width, _height, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, _pictureFrame.Id());
}

void RenderTarget::CopyToWindow() const {
    Blit(_pictureFrame.Id(), 0, _width, _height, GL_COLOR_BUFFER_BIT);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Texture RenderTarget::Read() const {
    Texture picture(_width, _height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _pictureFrame.Id());
    glReadPixels(0, 0, _width, _height, GL_RGBA, GL_UNSIGNED_BYTE, picture.EditPixels().data());
    return picture;
}

DepthTarget::DepthTarget(int size) : _size(size) {
    _texture = GlHandle::NewPicture(GL_DEPTH_COMPONENT16, size, size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture.Id(), 0);
}

// glClear ignores the viewport, so the rim that Bind leaves out is emptied too.
void DepthTarget::BeginEmpty() {
    Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
}

// The blit takes this map's size for both sides, so the other map must be equally large. Bind
// comes last because Blit leaves the read side on the other map.
void DepthTarget::BeginFrom(const DepthTarget& other) {
    Blit(other._frame.Id(), _frame.Id(), _size, _size, GL_DEPTH_BUFFER_BIT);
    Bind();
}

void DepthTarget::Bind() {
    glBindFramebuffer(GL_FRAMEBUFFER, _frame.Id());
    // The rim stays empty, so that whatever lies beyond the map is sunlit.
    glViewport(1, 1, _size - 2, _size - 2);
}

}  // namespace engine
