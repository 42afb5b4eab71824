#pragma once

#include "engine/core/event.h"

namespace game {

/// Tells whoever waits for the player to finish shopping whether a shop-like panel is still open: the shop, the
/// mine-tool shop or the skin shop.
class IAPPanelHandler {
public:
    /// After one of them has hidden, with whether another is still showing.
    inline static engine::Event<bool> OnPanelHided;

    static bool IsPanelShowing();
    /// For each of those panels to call once it has hidden.
    static void InvokePanelHide() { OnPanelHided.Raise(IsPanelShowing()); }
};

}  // namespace game
