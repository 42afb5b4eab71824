/*
 * Builds the GLSL ES source of both shader stages from a set of features: a version line, a macro
 * for each feature, shared declarations, then the stage's body. The vertex stage does most of the
 * lighting and splits off the sunlight that a shadow can take away; the fragment stage adds that
 * back as far as the shadow map allows, then applies spots, texture or text edges, and shine.
 */
#include "engine/render/pipeline/shaders.h"

#include <fmt/format.h>

namespace engine {
namespace {

// The block must keep the order and types of PassUniforms; as its members are made of vec4 and
// mat4 alone, std140 adds no padding. vShadowPoint does without a divide by w because the sun's
// projection is orthographic.
constexpr const char* kCommon = R"(
precision highp float;

struct Spot {
    vec4 position;
    vec4 direction;
    vec4 color;
};

layout(std140) uniform Pass {
    mat4 viewProjection;
    mat4 worldToShadow;
    mat4 grade;
    vec4 toSun;
    vec4 sunColor;
    vec4 ambientAbove;
    vec4 ambientBelow;
    vec4 toViewer;
    vec4 shadow;
    Spot spots[MAX_SPOT_LIGHTS];
};

// Colours are premultiplied by alpha throughout.
#if !DEPTH_ONLY
VARYING vec4 vColor;
#endif
#if SHADOW_TAPS > 0
VARYING vec3 vSunlight;
VARYING vec3 vShadowPoint;
#endif
#if SPOT_LIGHTS > 0
VARYING vec3 vAlbedo;
VARYING vec3 vPosition;
#endif
#if TEXTURED
VARYING vec2 vUv;
#endif
#if DISTANCE_FIELD
VARYING vec4 vOutline;
#endif
#if DISTANCE_FIELD || SHINE
VARYING float vEffect;
#endif
)";

// All lighting but shadows and spots is done here: the meshes are low-poly, and pixels are what costs.
constexpr const char* kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in float effect;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 outline;
layout(location = 6) in vec4 surface;  // ambient, glow, shadowed, coverage

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
#if !DEPTH_ONLY
    vec3 albedo = color.rgb * color.a;
    vec3 shade = albedo;
    vec3 sunlight = vec3(0.0);
#if LIT
    vec3 n = normal * inversesqrt(max(dot(normal, normal), 1e-20));
    float facing = dot(n, toSun.xyz);
    vec3 ambient = mix(ambientBelow.rgb, ambientAbove.rgb, n.y * 0.5 + 0.5);
    // A fill from the viewer and a bounce from the sun's side keep shapes readable in the shade.
    ambient *= (0.9 + 0.12 * dot(n, toViewer.xyz) + 0.07 * facing) * surface.x * 2.0;
    shade = albedo * mix(ambient, vec3(1.0), surface.y);
    facing = max(facing, 0.0);
    sunlight = albedo * sunColor.rgb * facing * (1.4 - 0.4 * facing) * (1.0 - surface.y);
#endif
#if GRADED
    albedo = mat3(grade) * albedo;
    shade = mat3(grade) * shade;
    sunlight = mat3(grade) * sunlight;
#endif
#if SHADOW_TAPS > 0
    vSunlight = sunlight * surface.z;
    sunlight -= vSunlight;
    // Looking a little above the surface keeps it from shadowing itself.
    vShadowPoint = (worldToShadow * vec4(position + n * shadow.x * 1.8, 1.0)).xyz;
#endif
    vColor = vec4(shade + sunlight, color.a * surface.w);
#endif
#if SPOT_LIGHTS > 0
    vAlbedo = albedo * (0.7 + 0.3 * n.y);
    vPosition = position;
#endif
#if TEXTURED
    vUv = uv;
#endif
#if DISTANCE_FIELD
    vOutline = vec4(outline.rgb, 1.0) * outline.a * color.a;
#endif
#if DISTANCE_FIELD || SHINE
    vEffect = effect;
#endif
}
)";

// A spot fades with the fourth power of distance: at half its range reach is 0.25 and 0.9375 of
// the light is left, at full range none. In a distance field, inside is 0 on the glyph's edge,
// where fill is 0.5; it runs from 0 to 1 across about one pixel at any scale. The outline gets
// only what fill leaves over. Shine is full while vEffect is within about 0.07 of zero and gone
// beyond about 0.21; the factor vColor.a keeps it premultiplied.
constexpr const char* kFragment = R"(
uniform sampler2D mainTexture;
uniform highp sampler2DShadow shadowMap;
out vec4 result;

#if SHADOW_TAPS == 1
float Sunlit() { return texture(shadowMap, vShadowPoint); }
#elif SHADOW_TAPS > 1
float Sunlit() {
    return (texture(shadowMap, vShadowPoint + vec3(0.22, 0.82, 0.0) * shadow.y) +
            texture(shadowMap, vShadowPoint + vec3(-0.82, -0.22, 0.0) * shadow.y) +
            texture(shadowMap, vShadowPoint + vec3(0.6, -0.6, 0.0) * shadow.y)) / 3.0;
}
#endif

#if SPOT_LIGHTS > 0
vec3 SpotLight(Spot spot) {
    vec3 ray = vPosition - spot.position.xyz;
    float distance2 = dot(ray, ray) + 1e-6;
    float inCone = (dot(ray, spot.direction.xyz) * inversesqrt(distance2) - spot.direction.w) * spot.color.w;
    float reach = distance2 * spot.position.w;
    return spot.color.rgb * clamp(inCone, 0.0, 1.0) * max(1.0 - reach * reach, 0.0);
}
#endif

void main() {
#if DEPTH_ONLY
    result = vec4(0.0);
#else
    result = vColor;
#if SHADOW_TAPS > 0
    result.rgb += vSunlight * Sunlit();
#endif
#if SPOT_LIGHTS > 0
    for (int i = 0; i < SPOT_LIGHTS; ++i) result.rgb += vAlbedo * SpotLight(spots[i]);
#endif
#if DISTANCE_FIELD
    float inside = texture(mainTexture, vUv).a - 0.5;
    float perPixel = max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4);
    float fill = clamp(inside / perPixel + 0.5, 0.0, 1.0);
    float outlined = clamp((inside + vEffect) / perPixel + 0.5, 0.0, 1.0);
    result = result * fill + vOutline * (outlined - fill);
#elif TEXTURED
    result *= texture(mainTexture, vUv);
#endif
#if SHINE
    result.rgb += clamp(1.5 - abs(vEffect) * 7.0, 0.0, 1.0) * 0.6 * vColor.a;
#endif
#if GREY
    result.rgb = vec3(dot(result.rgb, vec3(0.3, 0.59, 0.11)));
#endif
#if !BLENDED
    result.a = 1.0;
#endif
#endif
}
)";

// Some features need others: shadowTaps and spotLights need lit, since the vertex body uses n for
// both, and distanceField needs textured for vUv. Shine and distanceField share vEffect, each
// reading it in its own way.
std::string Source(const ShaderFeatures& f, const char* varying, const char* body) {
    std::string source = fmt::format("#version 300 es\n#define VARYING {}\n", varying);
    const auto define = [&source](const char* name, int value) {
        // Flags become 0 or 1. Each name is defined even when off, because GLSL ES rejects an
        // undefined name in an #if.
        source += fmt::format("#define {} {}\n", name, value);
    };
    define("DEPTH_ONLY", f.depthOnly);
    define("LIT", f.lit);
    define("TEXTURED", f.textured);
    define("BLENDED", f.blended);
    define("GRADED", f.graded);
    define("GREY", f.grey);
    define("DISTANCE_FIELD", f.distanceField);
    define("SHINE", f.shine);
    define("SHADOW_TAPS", f.shadowTaps);
    define("SPOT_LIGHTS", f.spotLights);
    // Sizes the spots array like the one in PassUniforms, whatever number of spots a shader uses,
    // so one block layout fits every variant. SPOT_LIGHTS must not exceed it.
    define("MAX_SPOT_LIGHTS", kMaxSpotLights);
    return source + kCommon + body;
}

}  // namespace

// The two stages link only when built from equal features, since these decide which varyings
// exist.
std::string VertexShaderSource(const ShaderFeatures& features) { return Source(features, "out", kVertex); }
std::string FragmentShaderSource(const ShaderFeatures& features) { return Source(features, "in", kFragment); }

}  // namespace engine
