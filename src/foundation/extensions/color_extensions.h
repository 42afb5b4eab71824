/*
 * Changes a colour's alpha, either in a returned copy or in place.
 */
#pragma once

#include "engine/math/color.h"

namespace game::ColorExtensions {

constexpr engine::Color WithAlpha(engine::Color color, float a) { return color.WithAlpha(a); }
constexpr void SetAlpha(engine::Color& color, float a) { color.a = a; }

}  // namespace game::ColorExtensions
