#pragma once

#include "engine/world/component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class LoadingBar;

/// Covers the start-up. Its bar runs for a fixed time, whatever the loads do; then it fades away.
class SplashCanvas : public engine::Component {
public:
    /// The splash has faded away.
    inline static engine::Event<> OnLoadingFinished;
    /// The level is about to come into view, after the splash or after the story intro.
    inline static engine::Event<> StartIntro;

    // Authored.
    engine::Ref<LoadingBar> loadingBar;
    engine::Ref<engine::CanvasGroup> splash;

    static bool IsLoadingFinished() { return _isLoadingFinished; }

    /// Only the first call acts.
    void Init();
    void FillAmount();
    void OnLoadingBarComplete();
    /// Fades in from black after the story intro.
    void Transition();
    static void InvokeStartIntro() { StartIntro.Raise(); }

private:
    inline static bool _isLoadingFinished = false;

    bool _initialized = false;
};

}  // namespace game
