#pragma once

#include "content/art/ui_widget.h"
#include "foundation/states/state_activity_setter.h"
#include "presentation/audio/sound_effects.h"
#include "presentation/effects/activity_effect.h"
#include "presentation/effects/effect_auto_player.h"
#include "presentation/effects/panel_effects.h"
#include "presentation/effects/particle_effects.h"
#include "presentation/effects/transform_effects.h"
#include "presentation/effects/ui_effects.h"
#include "presentation/effects/virtual_camera_activity_effect.h"

/// The common effects in a line each. Each adds its component to the first argument, which may be any scene object,
/// component or widget, and returns it for further tuning.
///
///     chest.openEffects.effects = {effects::Punch(lid), effects::Sound(lid, "unlock"), effects::Burst(lid, "coins")};
namespace content::effects {

using kit::Node;
using List = game::EffectsContainer::Effects;
using Objects = game::ObjectToggle::Objects;

/// While played, `on` are active and `off` are not.
game::ActivityEffectNullCheck& Activate(Node owner, Objects on, Objects off = {});
/// Springs up to its present scale, and shrinks away when reset. It starts at nothing.
game::ScaleTweenEffect& Pop(Node target, float seconds = 0.3f);
/// Goes to a multiple of its present scale, and back when reset.
game::ScaleTweenEffect& Grow(Node target, float factor, float seconds = 0.15f);
/// Moves by an offset from its present local position, and back when reset.
game::PositionTweenEffect& Move(Node target, engine::Vector3 offset, float seconds = 0.3f);
game::PunchEffect& Punch(Node target, float punch = 0.15f, float seconds = 0.3f);
/// The strength is in the target's own units: about 0.1 in the world, 8 on a screen.
game::ShakeEffect& Shake(Node target, float strength, float seconds = 0.35f);
/// Fades a part of a screen in, and out when reset. It starts unseen.
game::CanvasGroupEffect& Fade(Node target, float seconds = 0.2f);
game::ToggleablePanelEffect& ShowPanel(game::ToggleablePanel& panel);
/// The camera starts out of the running.
game::VirtualCameraActivityEffect& TakeView(engine::VirtualCamera& camera, int priority);

game::SoundEffect& Sound(Node owner, std::string id);
game::RandomSoundEffect& AnySound(Node owner, std::vector<std::string> ids);
/// A loop that comes from the owner's place while played.
game::AudioSource3DSoundEffect& SoundLoop(Node owner, std::string_view id, float reach = 25);

/// Plays a system, and stops it when reset.
game::ParticleEffect& Particles(engine::ParticleSystem& system);
/// One of the pooled particles, at the owner's place.
game::ParticleSpawnerEffect& Burst(Node owner, std::string id, engine::Vector3 offset = engine::kZero);

// These play by themselves.

/// Plays each time the owner is enabled.
game::EffectAutoPlayer& OnEnable(Node owner, List effects);
/// The same, and resets when it is disabled.
game::EffectAutoPlayer& WhileActive(Node owner, List effects);
game::EffectAutoPlayerTimer& Every(Node owner, float seconds, List effects);
/// Plays while all the conditions on the flags hold, and resets while they do not.
game::StateActivitySetter& While(Node owner, std::vector<game::GameStateData> conditions, List effects);
/// A heartbeat that draws the eye.
game::EffectAutoPlayerTimer& Pulse(Node target, float seconds = 1.2f);

}  // namespace content::effects
