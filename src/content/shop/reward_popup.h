#pragma once

#include <string>

#include "content/art/ui_kit.h"

namespace game {
class RewardBaseRefs;
class RewardUIReferenceHolder;
}  // namespace game

namespace content {

/// A world reward's popup: its picture, title and description, taken for an ad on the left or for its price on the
/// right. The buttons are named `name` + "Ad" and `name` + "Buy".
game::RewardUIReferenceHolder& AddRewardPopup(kit::Node parent, const std::string& name, const char* icon,
                                              engine::Color color);

/// The board over a world reward, at `height`: its icon, its value and the bar of the time that it stays. Wires them
/// to the item's refs, whose popup must be in place.
void AddRewardSign(engine::SceneObject& shown, game::RewardBaseRefs& refs, const char* icon, engine::Color color,
                   float height);

}  // namespace content
