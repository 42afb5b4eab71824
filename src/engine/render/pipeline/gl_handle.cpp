#include "engine/render/pipeline/gl_handle.h"

#include <GLES3/gl3.h>

namespace engine {

GlHandle GlHandle::NewBuffer() { return {glGenBuffers, glDeleteBuffers}; }
GlHandle GlHandle::NewVertexArray() { return {glGenVertexArrays, glDeleteVertexArrays}; }
GlHandle GlHandle::NewTexture() { return {glGenTextures, glDeleteTextures}; }
GlHandle GlHandle::NewRenderbuffer() { return {glGenRenderbuffers, glDeleteRenderbuffers}; }
GlHandle GlHandle::NewFramebuffer() { return {glGenFramebuffers, glDeleteFramebuffers}; }

GlHandle GlHandle::NewProgram() {
    return {[](int, unsigned* id) { *id = glCreateProgram(); }, [](int, const unsigned* id) { glDeleteProgram(*id); }};
}

}  // namespace engine
