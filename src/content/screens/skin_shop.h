#pragma once

#include "content/art/ui_kit.h"

namespace game {
class SkinChangeUIController;
}

namespace content {

/// The skin shop over the popups: a turning preview of the player in the skin that is shown, its words, and a card
/// for each skin. The preview's stage and camera go under `root`, far from any level, on a layer of their own. The
/// HUD's skin button opens it.
game::SkinChangeUIController& AddSkinShop(engine::SceneObject& root, kit::Node popups);

}  // namespace content
