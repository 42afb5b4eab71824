#pragma once

namespace game {

/// Opens the game's page in the store.
class StoreOpener {
public:
    /// Does nothing when the settings give no page for this platform.
    static void OpenStore();
};

}  // namespace game
