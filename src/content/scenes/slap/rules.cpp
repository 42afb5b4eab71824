// What runs the matches: the arena's builder, which places the first arena and rebuilds it, and the interstitials.

#include "content/scenes/slap/slap.h"
#include "engine/world/template.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_level_interstitial_handler.h"

namespace content {

void AddSlapRules(SlapLevel& slap) {
    auto& initializer = slap.scene.Add("SlapContainerInitializer").AddComponent<game::SlapContainerInitializer>();
    initializer.arenaTemplate = engine::Template::Define("SlapArena", BuildSlapArena);
    engine::SceneObject& arena = initializer.GetObject().AddChild("SlapArena");
    BuildSlapArena(arena);
    initializer.fightHandler = slap.arena = arena.GetComponent<game::SlapFightHandler>();
    slap.initializer = initializer;

    // The screens give it the no-ads button that it brings up with an interstitial.
    slap.interstitials = slap.scene.Add("SlapInterstitials").AddComponent<game::SlapLevelInterstitialHandler>();
}

}  // namespace content
