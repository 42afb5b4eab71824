#pragma once

#include <string>

#include "engine/render/pipeline/gl_handle.h"

namespace engine {

/// Compiles and links two shaders. Throws with the compiler's message when that fails.
GlHandle BuildProgram(const std::string& vertexSource, const std::string& fragmentSource);

}  // namespace engine
