#pragma once

#include "engine/ui/label.h"
#include "engine/world/component.h"

namespace game {

/// Writes the faces of a throw on the board that shows who won it, as the dice on the table are small to read.
class DiceResultBoard : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::Label> playerFace, inmateFace;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDiceThrown(int player, int inmate);
};

}  // namespace game
