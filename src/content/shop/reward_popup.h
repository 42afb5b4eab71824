#pragma once

#include <string>

#include "content/art/ui_kit.h"

namespace game {
class RewardBaseRefs;
class RewardUIReferenceHolder;
}  // namespace game

namespace content {

/// A reward's popup: its picture, title and description, taken for an ad on the left or for its price on the right.
/// The buttons are named `name` + "Ad" and `name` + "Buy". The title and description stand until the remote record
/// gives its own; `picture`, if given, is set to the picture, for an item that changes it.
game::RewardUIReferenceHolder& AddRewardPopup(kit::Node parent, const std::string& name, const std::string& icon,
                                              engine::Color color, const std::string& title = "",
                                              const std::string& description = "", engine::Image** picture = nullptr);

/// The board over a world reward, at `height`: its icon, its value and the bar of the time that it stays. Wires them
/// to the item's refs, whose popup must be in place for the value. A board with a `title` shows that in place of the
/// value. Gives the sign, for a reward that sizes it to its place.
engine::SceneObject& AddRewardSign(engine::SceneObject& shown, game::RewardBaseRefs& refs, const char* icon,
                                   engine::Color color, float height, float width = 210, const char* title = nullptr);

}  // namespace content
