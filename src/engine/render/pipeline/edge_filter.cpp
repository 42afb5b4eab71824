/*
 * Copies the picture out of the current target, then draws one triangle over it that replaces the
 * pixels on edges with a blur along the edge. The caller has to turn blending and depth off and
 * make texture unit 0 active, since the sampler keeps its default unit.
 */
#include "engine/render/pipeline/edge_filter.h"

#include <GLES3/gl3.h>

#include "engine/render/pipeline/gl_program.h"

namespace engine {
namespace {

// One triangle that covers the target.
constexpr const char* kVertex = R"(#version 300 es
out vec2 uv;

void main() {
    uv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Half a pixel off centre, linear filtering averages four pixels into one corner. A level edge,
// bright above and dark below, gives along = (-2, 0), which is scaled to 0.85 pixels to either
// side; a perfect diagonal gets 0.35 on both axes.
constexpr const char* kFragment = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform vec2 pixel;
in vec2 uv;
out vec4 result;

vec4 At(vec2 offset) { return textureLod(picture, uv + offset * pixel, 0.0); }
float Corner(float x, float y) { return dot(At(vec2(x, y) * 0.5).rgb, vec3(0.3, 0.59, 0.11)); }

void main() {
    float rising = Corner(1.0, 1.0) - Corner(-1.0, -1.0);
    float falling = Corner(1.0, -1.0) - Corner(-1.0, 1.0);
    vec2 along = vec2(falling - rising, falling + rising);
    vec2 steepness = abs(along);
    float contrast = max(steepness.x, steepness.y);
    if (contrast < 0.07) discard;

    // The nearer an edge is to level or upright, the longer its steps, and the further the blur has to reach.
    along *= mix(0.85, 0.35, min(steepness.x, steepness.y) / contrast) / contrast;
    result = (At(along) + At(-along)) * 0.5;
}
)";

}  // namespace

EdgeFilter::EdgeFilter() : _program(BuildProgram(kVertex, kFragment)) {}

void EdgeFilter::Apply() {
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    if (viewport[2] != _width || viewport[3] != _height) {
        _width = viewport[2];
        _height = viewport[3];
        _copy = GlHandle::NewPicture(GL_RGBA8, _width, _height);
    }
    glBindTexture(GL_TEXTURE_2D, _copy.Id());
    // A shader must not read the target it draws into, hence the copy.
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, _width, _height);

    glUseProgram(_program.Id());
    glUniform2f(glGetUniformLocation(_program.Id(), "pixel"), 1.0f / _width, 1.0f / _height);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace engine
