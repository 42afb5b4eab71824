/*
 * Declares the tables of recipes from which the game's sounds are made: effects, machine loops and
 * music, kept apart.
 */
#pragma once

#include <span>

#include "content/art/synth.h"

namespace content {

/// How one sound is made.
struct SoundRecipe {
    const char* id;
    float seconds;
    float volume;
    void (*write)(synth::Track& track);
};

std::span<const SoundRecipe> EffectRecipes();
std::span<const SoundRecipe> MachineLoopRecipes();
std::span<const SoundRecipe> MusicRecipes();

}  // namespace content
