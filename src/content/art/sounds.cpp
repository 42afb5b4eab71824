/*
 * Turns the three recipe tables into one list of sounds, built on first use and shared from then
 * on, and finds sounds in it by id. Each clip holds a callback that plays its recipe onto a new
 * track and finishes it.
 */
#include "content/art/sounds.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "content/art/sound_recipes.h"

namespace content {
namespace {

/// Leaves headroom for resampling.
constexpr float kPeak = 0.89f;

Sound MakeSound(const SoundRecipe& recipe, bool loops) {
    // Captures the recipe by value, so the callback does not depend on the table entry it was made
    // from.
    auto render = [recipe, loops] {
        synth::Track track(recipe.seconds, loops);
        recipe.write(track);
        return std::move(track).Finish(kPeak);
    };
    return {std::make_shared<engine::AudioClip>(recipe.id, recipe.seconds, render), recipe.volume, loops};
}

std::vector<Sound> MakeSounds() {
    std::vector<Sound> sounds;
    for (const SoundRecipe& recipe : EffectRecipes()) sounds.push_back(MakeSound(recipe, false));
    for (const SoundRecipe& recipe : MachineLoopRecipes()) sounds.push_back(MakeSound(recipe, true));
    for (const SoundRecipe& recipe : MusicRecipes()) sounds.push_back(MakeSound(recipe, true));
    return sounds;
}

}  // namespace

const std::vector<Sound>& AllSounds() {
    static const std::vector<Sound> sounds = MakeSounds();
    return sounds;
}

std::shared_ptr<engine::AudioClip> SoundClip(std::string_view id) {
    // Should two recipes share an id, the first wins: effects, then machine loops, then music.
    for (const Sound& sound : AllSounds()) {
        if (sound.clip->Name() == id) return sound.clip;
    }
    throw std::out_of_range("There is no sound \"" + std::string(id) + "\"; add a recipe to sound_effects.cpp");
}

}  // namespace content
