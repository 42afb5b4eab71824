#pragma once

#include <string>

namespace engine {
class FieldList;
}

namespace game {

/// The animator states and timing of the player's kick or punch.
struct PlayerFightSequenceData {
    std::string actionAnimationId = "Player_Flying_Kick";
    std::string reactionAnimationId = "Scissor_Kick";
    float moveDuration = 0.7f;
    float rotateDuration = 0.35f;
    float wait = 2;
    float delay = 0.7f;
    float delay2 = 1;

    void Fields(engine::FieldList& f);
};

}  // namespace game
