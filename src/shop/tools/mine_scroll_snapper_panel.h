#pragma once

#include "presentation/widgets/scroll_snapper.h"

namespace game {

class MineToolPanel;

/// The page of the tool shop's list that carries one card.
class MineScrollSnapperPanel : public ScrollSnapperPanel {
public:
    // Authored.
    engine::Ref<MineToolPanel> mineToolPanel;
};

}  // namespace game
