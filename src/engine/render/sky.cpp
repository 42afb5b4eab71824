#include "engine/render/sky.h"

#include <array>

namespace engine {
namespace {

struct SkyField {
    Color SkyColors::*member;
    std::string_view dayName;
    std::string_view nightName;
};

constexpr std::array<SkyField, 5> kFields{{
    {&SkyColors::zenith, "_DayZenith", "_NightZenith"},
    {&SkyColors::horizon, "_DayHorizon", "_NightHorizon"},
    {&SkyColors::nadir, "_DayNadir", "_NightNadir"},
    {&SkyColors::ambientAbove, "_DayAmbientAbove", "_NightAmbientAbove"},
    {&SkyColors::ambientBelow, "_DayAmbientBelow", "_NightAmbientBelow"},
}};

std::weak_ptr<Material> skybox;

Vector4 ToVector(const Color& color) { return {color.r, color.g, color.b, color.a}; }

Color FindColor(const Material& material, std::string_view name, const Color& fallback) {
    const std::optional<Vector4> value = material.FindVector(name);
    return value ? Color{value->x, value->y, value->z, value->w} : fallback;
}

}  // namespace

MaterialPtr MakeSkyMaterial(const SkyColors& day, const SkyColors& night) {
    auto material = std::make_shared<Material>();
    for (const SkyField& field : kFields) {
        material->SetVector(field.dayName, ToVector(day.*field.member));
        material->SetVector(field.nightName, ToVector(night.*field.member));
    }
    return material;
}

void SetSkybox(const MaterialPtr& material) { skybox = material; }
MaterialPtr Skybox() { return skybox.lock(); }

SkyColors CurrentSkyColors() {
    const MaterialPtr material = Skybox();
    if (!material) return kDaySky;

    const float night = material->GetFloat(material_property::kSkyTransition);
    SkyColors colors;
    for (const SkyField& field : kFields) {
        colors.*field.member = Lerp(FindColor(*material, field.dayName, kDaySky.*field.member),
                                    FindColor(*material, field.nightName, kNightSky.*field.member), night);
    }
    return colors;
}

}  // namespace engine
