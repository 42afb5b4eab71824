#pragma once

#include "idle/characters/character_brain_base.h"

namespace game {

/// The opponent in the slap ring. He only needs a look: his stats come with the league.
class SlapFighter : public CharacterBrainBase {
public:
    void InitProperties() override;
};

}  // namespace game
