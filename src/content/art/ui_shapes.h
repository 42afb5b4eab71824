#pragma once

#include "engine/math/color.h"
#include "engine/render/material.h"

/// The sprites that the interface is built from. Each is made once.
namespace content::shapes {

// Shaded and outlined, in a colour of the palette. All but the round ones are sliced.
engine::SpritePtr Button(engine::Color color);
engine::SpritePtr RoundButton(engine::Color color);
/// The round handle of a slider, switch or stick.
engine::SpritePtr Knob();
engine::SpritePtr Panel(engine::Color color);
engine::SpritePtr BarFill(engine::Color color);

// White, to be tinted. The first three are sliced.
engine::SpritePtr Rounded();
/// Rounded, with a darker lower lip.
engine::SpritePtr Card();
/// Its ends are half circles at any height up to 64.
engine::SpritePtr Pill();
engine::SpritePtr Circle();
engine::SpritePtr Ring();
engine::SpritePtr Glow();
/// The beams behind a reward.
engine::SpritePtr Rays();

/// Draws an image or label without colour.
engine::MaterialPtr GreyMaterial();

}  // namespace content::shapes
