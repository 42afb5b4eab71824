#pragma once

#include <array>
#include <compare>
#include <string>

#include "engine/math/math.h"

namespace engine {

inline constexpr int kMaxSpotLights = 2;

/// What all draw calls of a pass share. Laid out as the shaders' uniform block.
struct PassUniforms {
    struct Spot {
        Vector4 position{0.0f};   ///< w: 1 / range squared.
        Vector4 direction{0.0f};  ///< w: the cosine at the cone's edge.
        Vector4 color{0.0f};      ///< w: 1 / the width of the soft edge, as a cosine.
    };

    Matrix4 viewProjection{1.0f};
    Matrix4 worldToShadow{1.0f};
    Matrix4 grade{1.0f};  ///< The screen tints, as a map of colours.
    Vector4 toSun{0.0f, 1.0f, 0.0f, 0.0f};
    Vector4 sunColor{0.0f};
    Vector4 ambientAbove{0.0f};
    Vector4 ambientBelow{0.0f};
    Vector4 toViewer{0.0f};
    Vector4 shadow{0.0f};  ///< x: one texel in the world, y: one texel in the map.
    std::array<Spot, kMaxSpotLights> spots;
};

/// One shader is compiled for each mix of features in use, so that no pixel pays for what it does not show.
struct ShaderFeatures {
    bool depthOnly = false;
    bool lit = false;
    bool textured = false;
    bool blended = false;
    bool graded = false;
    bool grey = false;
    bool distanceField = false;
    bool shine = false;
    int shadowTaps = 0;
    int spotLights = 0;

    auto operator<=>(const ShaderFeatures&) const = default;
};

std::string VertexShaderSource(const ShaderFeatures& features);
std::string FragmentShaderSource(const ShaderFeatures& features);

}  // namespace engine
