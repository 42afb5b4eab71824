/*
 * Searches for the characters anew at each blast and pushes those in range, the edge included;
 * range is measured from this object, while the push is given the position passed in.
 */
#include "quests/quest_mine/blast_effect_handler.h"

#include "engine/engine.h"
#include "foundation/settings/game_settings.h"
#include "idle/characters/character_brain_base.h"

namespace game {

void BlastEffectHandler::TriggerBlast(engine::Vector3 position) {
    const PlayerSettings& settings = GameSettings::Current()->playerSettings;
    const engine::Vector3 centre = GetTransform().Position();
    for (const engine::Ref<CharacterBrainBase>& character : engine::FindComponents<CharacterBrainBase>()) {
        if (engine::Distance(character->GetTransform().Position(), centre) <= settings.blastRadius) {
            character->ApplyBlast(position, settings.blastForce);
        }
    }
}

}  // namespace game
