#include "content/templates/cleaning.h"

#include "content/art/particles.h"
#include "content/templates/effects.h"
#include "prison/player/player_brain.h"
#include "quests/cleaning/clean_animation_handler.h"
#include "quests/cleaning/table_cleaner.h"

namespace content {

game::CleanAnimationHandler& AddCleaning(engine::SceneObject& character,
                                         engine::Ref<game::CharacterAnimator> animator) {
    auto& cleaner = character.AddComponent<game::TableCleaner>();
    auto& animation = character.AddComponent<game::CleanAnimationHandler>();
    animation.characterAnimator = animator;
    animation.cleaner = cleaner;
    return animation;
}

void AddPlayerCleaning(game::PlayerBrain& player) {
    engine::SceneObject& root = player.GetObject();
    game::CleanAnimationHandler& animation = AddCleaning(root, player.characterAnimator);
    animation.effectsContainer.effects = {
        effects::Particles(particles::Bubbles(root.AddChild("Suds", {0, 0.85f, 0.55f})))};
}

}  // namespace content
