#pragma once

#include <string_view>

#include "engine/world/template.h"

namespace game {
class ParticleManager;
class SoundManager;
}  // namespace game

// The managers of what the player hears and sees happen.
namespace content {

/// Lists every sound and music loop under its own id.
game::SoundManager& AddSoundManager(engine::SceneObject& object);
/// Ears for the time before the first level brings its camera.
void AddBootListener(engine::SceneObject& object);

/// Lists every pooled particle. The catalogue is in feedback.cpp: add a line there for a new one.
game::ParticleManager& AddParticleManager(engine::SceneObject& object);
/// For features that spawn by template. Throws for an id that is not in the catalogue.
engine::Template& ParticleTemplate(std::string_view id);

}  // namespace content
