/*
 * Pairs each kind of GL object with the functions that create and delete it, so that GlHandle can
 * own them all alike.
 */
#include "engine/render/pipeline/gl_handle.h"

#include <GLES3/gl3.h>

namespace engine {

GlHandle GlHandle::NewBuffer() { return {glGenBuffers, glDeleteBuffers}; }
GlHandle GlHandle::NewVertexArray() { return {glGenVertexArrays, glDeleteVertexArrays}; }
GlHandle GlHandle::NewTexture() { return {glGenTextures, glDeleteTextures}; }
GlHandle GlHandle::NewRenderbuffer() { return {glGenRenderbuffers, glDeleteRenderbuffers}; }
GlHandle GlHandle::NewFramebuffer() { return {glGenFramebuffers, glDeleteFramebuffers}; }

GlHandle GlHandle::NewPicture(unsigned format, int width, int height) {
    GlHandle texture = NewTexture();
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // This storage cannot be resized; another size takes a new texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, width, height);
    // Minifying does not filter linearly by default, while magnifying does.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GlHandle GlHandle::NewProgram() {
    // glCreateProgram returns its name instead of filling an array, so these adapt it to the
    // common signature. The count is ignored because GlHandle passes 1.
    return {[](int, unsigned* id) { *id = glCreateProgram(); }, [](int, const unsigned* id) { glDeleteProgram(*id); }};
}

}  // namespace engine
