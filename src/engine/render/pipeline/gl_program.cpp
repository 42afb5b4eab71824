/*
 * Compiles both shaders into a new program and links it, turning a failure at either step into an
 * exception that carries the driver's log, cut to 1023 characters.
 */
#include "engine/render/pipeline/gl_program.h"

#include <GLES3/gl3.h>

#include <stdexcept>

namespace engine {
namespace {

void AttachShader(GLuint program, GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glAttachShader(program, shader);
    // An attached shader is merely marked for deletion and goes with its program. Doing this
    // before the throw means a failed compile leaks nothing.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + log);
}

}  // namespace

GlHandle BuildProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    // The handle owns the program from the start, so an exception below deletes it.
    GlHandle program = GlHandle::NewProgram();
    AttachShader(program.Id(), GL_VERTEX_SHADER, vertexSource);
    AttachShader(program.Id(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Id());
    GLint linked = GL_FALSE;
    glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
    if (linked) return program;

    char log[1024] = {};
    glGetProgramInfoLog(program.Id(), sizeof log, nullptr, log);
    throw std::runtime_error(std::string("A shader does not link: ") + log);
}

}  // namespace engine
