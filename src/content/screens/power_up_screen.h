#pragma once

#include "content/art/ui_kit.h"
#include "digging/mining/power_up_popup.h"

namespace content {

/// The nightly offer of boosts. The offers' ids are those of the remote "power_up_data_collection".
game::PowerUpPopup& AddPowerUpPopup(kit::Node canvas);

}  // namespace content
