/*
 * Stores named material values and makes two common kinds of material. Floats are kept as vectors
 * in the same map, so the last value set under a name replaces the earlier one, whichever setter
 * was used. Textures have their own map, so a texture and a number can share a name.
 */
#include "engine/render/material.h"

namespace engine {

void MaterialProperties::SetFloat(std::string_view name, float value) { SetVector(name, {value, 0.0f, 0.0f, 0.0f}); }

void MaterialProperties::SetVector(std::string_view name, Vector4 value) { _numbers[std::string(name)] = value; }

void MaterialProperties::SetTexture(std::string_view name, TexturePtr value) {
    _textures[std::string(name)] = std::move(value);
}

std::optional<float> MaterialProperties::FindFloat(std::string_view name) const {
    // A name set with SetVector is found here too, and gives its x.
    const std::optional<Vector4> value = FindVector(name);
    return value ? std::optional(value->x) : std::nullopt;
}

std::optional<Vector4> MaterialProperties::FindVector(std::string_view name) const {
    const auto found = _numbers.find(name);
    return found != _numbers.end() ? std::optional(found->second) : std::nullopt;
}

TexturePtr MaterialProperties::FindTexture(std::string_view name) const {
    const auto found = _textures.find(name);
    // Null can mean either that the name is not set or that it was set to null.
    return found != _textures.end() ? found->second : nullptr;
}

MaterialPtr MakeLitMaterial(Color color, TexturePtr texture) {
    auto material = std::make_shared<Material>();
    material->color = color;
    material->texture = std::move(texture);
    return material;
}

MaterialPtr MakeUnlitMaterial(Color color, TexturePtr texture) {
    // Starts from the lit material, so a change to its defaults carries over here except for the
    // three fields below.
    MaterialPtr material = MakeLitMaterial(color, std::move(texture));
    material->lit = false;
    material->blend = Blend::Transparent;
    material->doubleSided = true;
    return material;
}

}  // namespace engine
