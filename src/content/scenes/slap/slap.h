#pragma once

#include <string_view>

#include "content/scenes/level.h"
#include "engine/render/texture.h"

namespace game {
class SlapContainerInitializer;
class SlapFightHandler;
class SlapLevelInterstitialHandler;
}  // namespace game

namespace content {

/// The slap ring while it is being built.
struct SlapLevel : Level {
    engine::Ref<game::SlapContainerInitializer> initializer;
    engine::Ref<game::SlapFightHandler> arena;
    engine::Ref<game::SlapLevelInterstitialHandler> interstitials;
};

void FurnishSlap(Level& level);

// The stages of the ring, each in a file of its own.
/// The yard around the stage, the stands and their crowd, and the lights.
void AddSlapRing(SlapLevel& slap);
/// The stage's arena as it is at the start of a match: the two fighters, their cameras, the bottle that the crowd
/// throws and the portraits. Every new match builds it again from the same function.
void BuildSlapArena(engine::SceneObject& root);
/// The manager, the arena's builder and the interstitials between matches.
void AddSlapRules(SlapLevel& slap);
/// The buttons, bars and panels of the fight.
void AddSlapScreens(SlapLevel& slap);

/// Where the portraits of the fighters are drawn, by the fighter's id.
engine::TexturePtr SlapPortrait(std::string_view fighterId);

// The fighters' ids, which their health displays and portraits share.
inline constexpr char kPlayerFighter[] = "player";
inline constexpr char kOpponentFighter[] = "opponent";

}  // namespace content
