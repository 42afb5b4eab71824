#pragma once

#include "content/art/ui_kit.h"

namespace game {
class DailyRewardController;
}

namespace content {

struct Hud;

namespace bank {

/// The money bank's button in the feature column, in the prisons by day. It is gone while the bank is off, and it
/// needs "daily_reward" under "button_data_collection".
void AddBankButton(const Hud& hud);

/// The bank for the whole run: its rules on a root of their own, and its panel of day cards on the popup canvas.
game::DailyRewardController& AddBank(engine::SceneObject& root, kit::Node popups);

}  // namespace bank
}  // namespace content
