#include "engine/render/pipeline/surface.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {
namespace {

// The band of shine runs a little past both corners, so that it enters and leaves whole.
constexpr float kShineTravel = 1.25f;

TexturePtr NamedMainTexture(const MaterialProperties& properties) {
    TexturePtr texture = properties.FindTexture(material_property::kBaseMap);
    return texture ? texture : properties.FindTexture(material_property::kMainTex);
}

DrawState StateOf(const Material& material, const MaterialProperties& overrides) {
    TexturePtr texture = NamedMainTexture(overrides);
    if (!texture) texture = NamedMainTexture(material);
    if (!texture) texture = material.texture;
    return {.texture = std::move(texture),
            .lit = material.lit,
            .graded = true,
            .grey = material.grey,
            .blended = material.blend != Blend::DepthOnly && IsSeeThrough(material),
            .testDepth = !material.alwaysOnTop,
            .writeDepth = material.blend == Blend::Opaque || material.blend == Blend::DepthOnly,
            .writeColor = material.blend != Blend::DepthOnly,
            .cullBack = !material.doubleSided};
}

}  // namespace

bool IsSeeThrough(const Material& material) { return material.blend != Blend::Opaque || material.color.a < 1.0f; }

Surface::Surface(const Material& material, const MaterialProperties& overrides, bool receivesShadows)
    : state(StateOf(material, overrides)), _uvScale(material.textureScale), _uvOffset(material.textureOffset) {
    const auto find = [&](std::string_view name) {
        const std::optional<Vector4> value = overrides.FindVector(name);
        return value ? value : material.FindVector(name);
    };
    const auto number = [&](std::string_view name, float unset) { return find(name).value_or(Vector4(unset)).x; };

    const int usualQueue = IsSeeThrough(material) ? Material::kTransparentQueue : Material::kOpaqueQueue;
    order.queue = material.renderQueue.value_or(usualQueue + (material.alwaysOnTop ? kOnTopQueueOffset : 0));

    color = material.color * Lerp(kWhite, material.maskColor, number(material_property::kColorMaskStrength, 0));
    _uvScale *= Vector2(find(material_property::kTiling).value_or(Vector4(1.0f)));

    const float shine = number(material_property::kShineOffset, -1.0f);
    state.shine = std::abs(shine) < 1.0f;
    _common.effect = -1.0f - shine * kShineTravel;
    _common.ambient = ToByte(number(material_property::kIndirectIntensity, 1.0f) / 2.0f);
    _common.glow = ToByte(material.glow);
    _common.shadowed = ToByte(receivesShadows);
    _common.coverage = ToByte(material.blend != Blend::Additive);
}

void Surface::FillQuad(std::span<GpuVertex> corners, const Vector3& centre, const Vector3& right, const Vector3& up,
                       const Color& tint, const Rect& uv) const {
    const Vector3 normal = glm::cross(up, right);
    const auto corner = [&](float u, float v) {
        return Vertex(centre + right * (u - 0.5f) + up * (v - 0.5f), normal, uv.min + uv.Size() * Vector2(u, v), tint);
    };
    std::ranges::copy(std::array{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, corners.begin());
}

}  // namespace engine
