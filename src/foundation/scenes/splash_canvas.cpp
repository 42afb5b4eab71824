/*
 * Drives the start-up cover: the bar runs first, then the splash fades, and a static flag and
 * event tell the rest of the game.
 */
#include "foundation/scenes/splash_canvas.h"

#include "engine/ui/ui_component.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/screen_fader.h"
#include "presentation/splash/loading_bar.h"

namespace game {
namespace {

constexpr float kBarStart = 0.9f;
constexpr float kBarDuration = 2.5f;
constexpr float kFadeDuration = 1.0f;
constexpr float kTransitionDuration = 2.5f;

}  // namespace

void SplashCanvas::Init() {
    // The exchange tests and marks in one step, so a repeated call cannot restart the bar.
    if (std::exchange(_initialized, true)) return;

    _isLoadingFinished = false;
    FillAmount();
}

void SplashCanvas::FillAmount() { loadingBar->UnFillFrom(kBarStart, kBarDuration, &InvokeStartIntro); }

void SplashCanvas::OnLoadingBarComplete() {
    engine::tween::Fade(*splash, 0, kFadeDuration).OnComplete([] {
        // Set before the event, so listeners that ask IsLoadingFinished() already get true.
        _isLoadingFinished = true;
        OnLoadingFinished.Raise();
    });
}

void SplashCanvas::Transition() {
    SceneLoader::Instance()->screenFader->BlinkOut(kTransitionDuration);
    InvokeStartIntro();
}

}  // namespace game
