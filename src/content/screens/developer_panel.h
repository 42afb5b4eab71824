#pragma once

#include "content/art/ui_kit.h"
#include "firstplay/devtools/editor_panel.h"

namespace game {
class DailyRewardController;
class IAPShop;
}  // namespace game

namespace content {

struct Hud;

/// The developers' panel, hidden, with the log console and the frame-rate overlay that it switches. Its list of
/// tools is filled by AddDeveloperTools once the features that they reach are built.
struct DeveloperPanel {
    game::EditorPanel& panel;
    kit::Node tools;
};
DeveloperPanel AddDeveloperPanel(kit::Node canvas);

/// The developers' tools, a group to each feature, in the panel's list.
void AddDeveloperTools(const Hud& hud, game::IAPShop& shop, game::DailyRewardController& bank);

}  // namespace content
