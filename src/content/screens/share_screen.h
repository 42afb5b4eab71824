#pragma once

#include "content/screens/hud.h"

namespace game {
class NativeShareManager;
}

namespace content::share {

/// Share to earn: the manager and the panel on `root`, the panel itself among the popups, and the HUD button with
/// its badge in the feature column. The remote section "native_share_data" switches it on.
game::NativeShareManager& AddShare(engine::SceneObject& root, const Hud& hud);

}  // namespace content::share
