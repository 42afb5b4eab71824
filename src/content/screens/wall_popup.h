#pragma once

#include "content/art/ui_widget.h"

namespace game {
class RewardedBlockPopup;
}

namespace content {

/// The offer that hangs over a reward wall: "WallBuy", "WallAd" and "WallClose". The parent is on an overlay canvas.
game::RewardedBlockPopup& AddWallPopup(kit::Node parent);

}  // namespace content
