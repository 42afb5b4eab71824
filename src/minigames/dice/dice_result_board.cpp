/*
 * Copies both numbers of a throw event to their labels while enabled; a missing label is skipped,
 * and the text stays until the next throw.
 */
#include "minigames/dice/dice_result_board.h"

#include <string>

#include "minigames/dice/room_dice_roller.h"

namespace game {

void DiceResultBoard::OnEnable() { RoomDiceRoller::OnDiceThrown.Add(this, &DiceResultBoard::OnDiceThrown); }

void DiceResultBoard::OnDisable() { RoomDiceRoller::OnDiceThrown.RemoveAll(this); }

void DiceResultBoard::OnDiceThrown(int player, int inmate) {
    if (playerFace) playerFace->SetText(std::to_string(player));
    if (inmateFace) inmateFace->SetText(std::to_string(inmate));
}

}  // namespace game
