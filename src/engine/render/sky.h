#pragma once

#include "engine/render/material.h"

namespace engine {

/// A sky's gradient, and the soft light that it sheds on the scene.
struct SkyColors {
    Color zenith;
    Color horizon;
    Color nadir;
    Color ambientAbove;  ///< On surfaces that face up.
    Color ambientBelow;
};

inline constexpr SkyColors kDaySky{{0.27f, 0.60f, 0.95f, 1.0f},
                                   {0.76f, 0.91f, 1.0f, 1.0f},
                                   {0.50f, 0.74f, 0.90f, 1.0f},
                                   {0.64f, 0.67f, 0.76f, 1.0f},
                                   {0.62f, 0.57f, 0.58f, 1.0f}};
inline constexpr SkyColors kNightSky{{0.04f, 0.06f, 0.20f, 1.0f},
                                     {0.17f, 0.24f, 0.50f, 1.0f},
                                     {0.06f, 0.09f, 0.24f, 1.0f},
                                     {0.47f, 0.53f, 0.72f, 1.0f},
                                     {0.44f, 0.45f, 0.62f, 1.0f}};

/// Its float `material_property::kSkyTransition` blends sky and ambient light from day (0) to night (1).
MaterialPtr MakeSkyMaterial(const SkyColors& day = kDaySky, const SkyColors& night = kNightSky);

/// The sky for as long as someone else keeps the material; a clear day when there is none.
void SetSkybox(const MaterialPtr& material);
MaterialPtr Skybox();

/// The skybox's colours at its present blend.
SkyColors CurrentSkyColors();

}  // namespace engine
