#pragma once

#include "content/art/palette.h"
#include "engine/render/particle_system.h"

/// Ready-made effects, sized for people about two units tall; scale the object for a bigger or smaller one.
/// Each adds a system to the object and returns it, not yet playing. Further layers go on children, and play with it.
namespace content::particles {

using engine::Color;
using engine::ParticleSystem;
using engine::SceneObject;

// One burst. The duration covers the longest life, so a pooled copy may be put away when it is over.

ParticleSystem& Dust(SceneObject& object, Color color = palette::kSand);
ParticleSystem& Footstep(SceneObject& object, Color color = palette::kCream);
/// Tumbling chunks in a cloud of dust.
ParticleSystem& Debris(SceneObject& object, Color color = palette::kSoil);
ParticleSystem& Sparks(SceneObject& object, Color color = palette::kYellow);
ParticleSystem& Coins(SceneObject& object);
ParticleSystem& Confetti(SceneObject& object);
ParticleSystem& HitStars(SceneObject& object, Color color = palette::kYellow);
ParticleSystem& Hearts(SceneObject& object);
ParticleSystem& Splash(SceneObject& object, Color color = palette::kWater);
/// A cloud in which something appears or vanishes.
ParticleSystem& Poof(SceneObject& object);
/// A wave along the ground.
ParticleSystem& Shockwave(SceneObject& object, Color color = palette::kWhite);
/// A wave with a fountain of sparkles: for upgrades and rewards.
ParticleSystem& LevelUp(SceneObject& object, Color color = palette::kGold);
ParticleSystem& Explosion(SceneObject& object);
/// Bits of bread and lettuce knocked off as something lands on a board.
ParticleSystem& Crumbs(SceneObject& object);
/// A flash of stars as a surface comes clean.
ParticleSystem& Gleam(SceneObject& object);

/// Sprays along the object's forward axis for most of a second. The last drops fall after its duration.
ParticleSystem& Vomit(SceneObject& object);

// The infirmary and the quest mine.
/// Green drops that land and spread into a puddle on the ground at the object, `delay` seconds after it plays: under
/// a Vomit, where its spray comes down.
ParticleSystem& VomitSplash(SceneObject& object, float delay = 0);
/// Crosses and sparkles that burst up as a patient is made well.
ParticleSystem& Healed(SceneObject& object);
/// Stones, dust and fire flying off a rock that a dynamite blows apart.
ParticleSystem& Blast(SceneObject& object);

// These loop until stopped.

/// Made for rates of up to 100 a second.
ParticleSystem& Sweat(SceneObject& object);
ParticleSystem& Tears(SceneObject& object);
ParticleSystem& Bubbles(SceneObject& object);
/// White for steam, green for a stink.
ParticleSystem& Smoke(SceneObject& object, Color color = palette::kLightGrey);
ParticleSystem& Twinkle(SceneObject& object, Color color = palette::kLamp);
/// Stars that circle a dazed head.
ParticleSystem& StunStars(SceneObject& object);
ParticleSystem& Snore(SceneObject& object);
/// Soft curls rising from a pot or a griddle, over an area of about a metre.
ParticleSystem& Steam(SceneObject& object);
/// Fat spitting up off a hot griddle.
ParticleSystem& Sizzle(SceneObject& object);
/// Foam and glints around a sponge at work; it follows the sponge.
ParticleSystem& Suds(SceneObject& object);
/// Green crosses that rise over a bed, about a metre by two, while a patient is being healed.
ParticleSystem& Healing(SceneObject& object);
/// Sparks and a thread of smoke off a lit fuse.
ParticleSystem& Fuse(SceneObject& object);

}  // namespace content::particles
