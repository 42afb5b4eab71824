/*
 * Finds a clip by searching the five lists in a fixed order, so a name that occurred twice would
 * give the clip from the earlier list.
 */
#include "content/art/character/clips.h"

#include <stdexcept>
#include <string>

namespace content {

const engine::ClipPtr& CharacterClip(std::string_view name) {
    for (const ClipList* list : {&MovementClips(), &DigClips(), &FightClips(), &BehaviourClips(), &ExerciseClips()}) {
        for (const engine::ClipPtr& clip : *list) {
            if (clip->Name() == name) return clip;
        }
    }
    throw std::invalid_argument("People have no clip named " + std::string(name));
}

}  // namespace content
