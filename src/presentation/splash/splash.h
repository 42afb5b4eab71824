#pragma once

#include "engine/world/component.h"

namespace game {

class LoadingBar;

/// Holds the splash screen's loading bar.
class Splash : public engine::Component {
public:
    // Authored.
    engine::Ref<LoadingBar> loadingBar;

    void Init() { _initialized = true; }
    bool IsInitialized() const { return _initialized; }

private:
    void OnCreate() override { Init(); }

    bool _initialized = false;
};

}  // namespace game
