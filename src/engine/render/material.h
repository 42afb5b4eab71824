#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/texture.h"

namespace engine {

/// The named values that change what is drawn. Other names are stored and do nothing.
namespace material_property {
/// Texture: the main texture, under either name.
inline constexpr std::string_view kBaseMap = "_BaseMap";
inline constexpr std::string_view kMainTex = "_MainTex";
/// Float: scales the ambient light; 1 when unset.
inline constexpr std::string_view kIndirectIntensity = "_IndirectIntensity";
/// Float: how far the surface is flushed with the material's mask colour.
inline constexpr std::string_view kColorMaskStrength = "_ColorMaskStrength";
/// Float: where a band of shine lies on the diagonal of the mesh's uvs; it crosses them from -1 to 1.
inline constexpr std::string_view kShineOffset = "_Offset";
/// Vector: x and y multiply the texture scale.
inline constexpr std::string_view kTiling = "_Tiling";
/// Float: a sky's blend from day (0) to night (1).
inline constexpr std::string_view kSkyTransition = "_CubemapTransition";
}  // namespace material_property

/// Values by name. A material has a set, and each renderer has one that wins over its materials'.
class MaterialProperties {
public:
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, Vector4 value);
    void SetTexture(std::string_view name, TexturePtr value);

    std::optional<float> FindFloat(std::string_view name) const;
    std::optional<Vector4> FindVector(std::string_view name) const;
    TexturePtr FindTexture(std::string_view name) const;

    float GetFloat(std::string_view name) const { return FindFloat(name).value_or(0.0f); }
    Vector4 GetVector(std::string_view name) const { return FindVector(name).value_or(Vector4(0.0f)); }

private:
    std::map<std::string, Vector4, std::less<>> _numbers;
    std::map<std::string, TexturePtr, std::less<>> _textures;
};

enum class Blend {
    Opaque,  ///< Hides what is behind it; see-through all the same while its colour's alpha is below 1.
    Transparent,
    Additive,
    DepthOnly,  ///< Draws nothing, but hides whatever comes later in the render queue behind it.
};

/// How a surface looks. Its colour multiplies the mesh's vertex colours and the texture.
/// Materials that differ only in colour, glow or named floats are drawn together, so copies are cheap.
struct Material : MaterialProperties {
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;
    Color color = kWhite;
    TexturePtr texture;
    Vector2 textureScale{1.0f, 1.0f};
    Vector2 textureOffset{0.0f, 0.0f};

    Blend blend = Blend::Opaque;
    bool lit = true;
    float glow = 0.0f;  ///< From 0 to 1: the share of its colour that needs no light.
    Color maskColor{1.0f, 0.25f, 0.2f, 1.0f};
    bool grey = false;  ///< Drawn without colour, as a disabled button is.
    bool doubleSided = false;
    bool alwaysOnTop = false;
    std::optional<int> renderQueue;  ///< Lower is drawn first; follows from the blend when unset.
};

using MaterialPtr = std::shared_ptr<Material>;

MaterialPtr MakeLitMaterial(Color color = kWhite, TexturePtr texture = nullptr);
/// Transparent and seen from both sides: for markers, lines and effects.
MaterialPtr MakeUnlitMaterial(Color color = kWhite, TexturePtr texture = nullptr);

}  // namespace engine
