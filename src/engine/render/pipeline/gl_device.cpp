/*
 * Draws a queue's batches with the shader variant, texture and fixed state that each needs. Shader
 * variants are built on first use, and textures are uploaded when first bound or when their
 * revision changes. The constructor sets up the buffers and the state that stays the same, and the
 * later steps rely on those bindings and on texture unit 0 being the active one. BeginFrame resets
 * the counters and drops the copies of textures that no longer exist.
 */
#include "engine/render/pipeline/gl_device.h"

#include <GLES3/gl3.h>
// The extensions build on the core's types.
#include <GLES2/gl2ext.h>
#include <malloc.h>

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "engine/render/pipeline/gl_program.h"
#include "engine/render/quality.h"

namespace engine {
namespace {

constexpr int kShadowMapUnit = 1;

// glGetString gives null on failure, which counts as not found.
bool GlStringHas(GLenum name, std::string_view part) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text && std::string_view(text).find(part) != std::string_view::npos;
}

// A software rasteriser allocates and frees megabytes of triangle bins every frame. If the allocator hands them back
// to the system each time, the page faults make triangles four times as dear.
void KeepFreedMemory() {
    constexpr int kMegabyte = 1 << 20;
    mallopt(M_TRIM_THRESHOLD, 128 * kMegabyte);
    // Blocks below this size come from the heap instead of a mapping of their own, which would go
    // back to the system as soon as it is freed.
    mallopt(M_MMAP_THRESHOLD, 32 * kMegabyte);
}

GlHandle BuildVariant(const ShaderFeatures& features) {
    GlHandle program = BuildProgram(VertexShaderSource(features), FragmentShaderSource(features));
    // glUniform1i acts on the program in use. A variant without a shadow map yields location -1,
    // which GL ignores.
    glUseProgram(program.Id());
    glUniform1i(glGetUniformLocation(program.Id(), "shadowMap"), kShadowMapUnit);
    return program;
}

// Switches off features that would have no effect, such as shadow taps on unlit surfaces, so that
// such states share a program instead of building more.
ShaderFeatures FeaturesFor(const DrawState& state, const Pass& pass) {
    if (!state.writeColor) return {.depthOnly = true};
    return {.lit = state.lit,
            .textured = state.texture != nullptr,
            .blended = state.blended,
            .graded = state.graded,
            .grey = state.grey,
            .distanceField = state.distanceField && state.texture,
            .shine = state.shine,
            .shadowTaps = state.lit && pass.shadowMap ? pass.shadowTaps : 0,
            .spotLights = state.lit ? pass.spotLights : 0};
}

void Switch(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

void Apply(const DrawState& state) {
    Switch(GL_BLEND, state.blended);
    Switch(GL_DEPTH_TEST, state.testDepth);
    Switch(GL_CULL_FACE, state.cullBack);
    glDepthMask(state.writeDepth);
    glColorMask(state.writeColor, state.writeColor, state.writeColor, state.writeColor);
}

template <class T>
void Stream(GLenum buffer, std::span<const T> data) {
    // Fills whichever buffer is bound to the target. Giving it new storage lets the driver keep
    // the old contents for draws still under way.
    glBufferData(buffer, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

// Premultiplied pixels filter without dark fringes.
void UploadPixels(const Texture& texture) {
    std::vector<Color32> pixels(texture.Pixels().begin(), texture.Pixels().end());
    for (Color32& pixel : pixels) {
        // The product is formed as an int, so it cannot overflow a byte: 200 at alpha 128 becomes
        // 25600 / 255 = 100.
        const auto scaled = [alpha = pixel.a](int value) { return static_cast<std::uint8_t>(value * alpha / 255); };
        pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 pixels.data());
    if (texture.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);

    const GLint filter = texture.smooth ? GL_LINEAR : GL_NEAREST;
    const GLint wrap = texture.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

float WantedAnisotropy(const Texture& texture) {
    if (!texture.mipmaps) return 1.0f;
    switch (Quality().anisotropicFiltering) {
        case AnisotropicFiltering::Off: return 1.0f;
        // Tiled textures get it here, as they tend to cover ground and walls seen at a slant.
        case AnisotropicFiltering::PerTexture: return texture.repeat ? 4.0f : 1.0f;
        case AnisotropicFiltering::ForcedOn: return 4.0f;
    }
    return 1.0f;
}

}  // namespace

GlDevice::GlDevice() {
    _software = GlStringHas(GL_RENDERER, "llvmpipe") || GlStringHas(GL_RENDERER, "softpipe");
    _hasAnisotropy = !_software && GlStringHas(GL_EXTENSIONS, "GL_EXT_texture_filter_anisotropic");
    if (_software) KeepFreedMemory();

    DescribeVertices();
    // This also sets the general uniform buffer binding, which is the one Stream fills.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _uniformBuffer.Id());
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // Colours arrive multiplied by their alpha, so the source is added whole. Alpha 0 with a
    // colour therefore just adds light.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Pushes depths away from the light so that surfaces do not shadow themselves. Draw enables it
    // for passes that cast shadows.
    glPolygonOffset(1.5f, 3.0f);
    glDisable(GL_DITHER);
}

// The vertex array remembers this layout and the index buffer. Locations count up from 0 in the
// order of the calls, so the vertex shader's inputs have to use the same numbers.
void GlDevice::DescribeVertices() {
    glBindVertexArray(_vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer.Id());

    GLuint location = 0;
    const auto attribute = [&location](int size, GLenum type, std::size_t offset) {
        glEnableVertexAttribArray(location);
        // Bytes are normalised, so 255 reaches the shader as 1.0; floats pass unchanged.
        glVertexAttribPointer(location++, size, type, type != GL_FLOAT, sizeof(GpuVertex),
                              reinterpret_cast<const void*>(offset));
    };
    attribute(3, GL_FLOAT, offsetof(GpuVertex, position));
    attribute(3, GL_FLOAT, offsetof(GpuVertex, normal));
    attribute(2, GL_FLOAT, offsetof(GpuVertex, uv));
    attribute(1, GL_FLOAT, offsetof(GpuVertex, effect));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, outline));
    // Reads ambient, glow, shadowed and coverage as one attribute, so these four bytes must stay
    // neighbours in this order.
    attribute(4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, ambient));
}

void GlDevice::BeginFrame() {
    _counters = {};
    // The keys are weak and compared by owner, so an expired one keeps its place in the map until
    // it is erased here. Its GL objects go with it.
    std::erase_if(_textures, [](const auto& entry) { return entry.first.expired(); });
}

// The queue is built first because the index buffer is filled from its batches. An empty queue
// returns before any state is touched, and without filtering edges.
void GlDevice::Draw(DrawQueue& queue, const Pass& pass) {
    queue.Build(pass.uniforms.viewProjection);
    if (queue.Batches().empty()) return;

    Stream(GL_ARRAY_BUFFER, queue.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, queue.Indices());
    Stream(GL_UNIFORM_BUFFER, std::span(&pass.uniforms, 1));
    Switch(GL_POLYGON_OFFSET_FILL, pass.castsShadows);
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, pass.shadowMap ? pass.shadowMap->TextureId() : 0);
    // Texture binding, uploads and the edge filter all work on unit 0, so it has to be active
    // again.
    glActiveTexture(GL_TEXTURE0);

    // What is blended, text above all, has smooth edges already and would only be blurred by the filter.
    const std::span<const DrawQueue::Batch> batches = queue.Batches();
    // Splits at the first blended batch. Solid batches of a later queue may follow it and are
    // drawn after the filter too, which keeps the batches in order.
    const auto blended = std::ranges::find_if(batches, [](const auto& batch) { return batch.state.blended; });
    DrawBatches({batches.begin(), blended}, pass);
    if (pass.filterEdges) FilterEdges();
    DrawBatches({blended, batches.end()}, pass);

    Apply({.writeDepth = true});  // Clearing obeys the write masks.
    glFlush();                    // The device can get on with this while the next pass is gathered.
}

void GlDevice::DrawBatches(std::span<const DrawQueue::Batch> batches, const Pass& pass) {
    for (const DrawQueue::Batch& batch : batches) {
        UseProgram(FeaturesFor(batch.state, pass));
        if (batch.state.texture) BindTexture(batch.state.texture);
        Apply(batch.state);
        // With a bound index buffer the last argument is an offset in bytes: firstIndex 6 becomes
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(batch.firstIndex * sizeof(std::uint32_t)));
        ++_counters.drawCalls;
        _counters.triangles += static_cast<int>(batch.indexCount / 3);
    }
}

void GlDevice::FilterEdges() {
    // The default state neither tests nor writes depth and does not blend, so the triangle reaches
    // the whole target and leaves depth as it was.
    Apply({});
    _edgeFilter.Apply();
    ++_counters.drawCalls;
}

void GlDevice::WaitUntilDrawn() { glFinish(); }

// Keeps the target while size and sample count match, and otherwise replaces it, losing its
// picture. The reference outlives the addition of other textures, since map entries do not move.
RenderTarget& GlDevice::TargetFor(const TexturePtr& texture, int samples) {
    std::optional<RenderTarget>& target = _textures[texture].target;
    if (!target || !target->Matches(texture->Width(), texture->Height(), samples)) {
        target.emplace(texture->Width(), texture->Height(), samples);
    }
    return *target;
}

void GlDevice::UseProgram(const ShaderFeatures& features) {
    auto found = _programs.find(features);
    // Looked up first, so that compiling happens on a miss alone.
    if (found == _programs.end()) found = _programs.emplace(features, BuildVariant(features)).first;
    glUseProgram(found->second.Id());
}

void GlDevice::BindTexture(const TexturePtr& texture) {
    DeviceTexture& copy = _textures[texture];
    // A texture that is drawn into shows its target, and its own pixels are not uploaded.
    if (copy.target) {
        glBindTexture(GL_TEXTURE_2D, copy.target->TextureId());
        return;
    }
    if (copy.handle.Id() == 0) copy.handle = GlHandle::NewTexture();
    glBindTexture(GL_TEXTURE_2D, copy.handle.Id());
    // Stores the new revision and compares the old one in a single step. The upload goes to the
    // bound texture, so binding comes first.
    if (std::exchange(copy.revision, texture->Revision()) != texture->Revision()) UploadPixels(*texture);

    // Set at each bind, so a changed quality setting reaches textures that are already uploaded.
    if (texture->mipmaps) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_LOD, Quality().textureMipmapLimit);
    const float anisotropy = _hasAnisotropy ? WantedAnisotropy(*texture) : 1.0f;
    // The stored value starts at GL's default of 1, so without the extension its parameter is
    // never set, which would be an error.
    if (std::exchange(copy.anisotropy, anisotropy) != anisotropy) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, anisotropy);
    }
}

}  // namespace engine
