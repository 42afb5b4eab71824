/*
 * Keeps the splash up for at least minShowDuration, counted from the last Show. Hide works out
 * what is left of that time and closes at once or after a delay.
 */
#include "services_sdk/ui/orbisk_splash_view.h"

#include "engine/engine.h"
#include "engine/render/quality.h"
#include "services_sdk/core/utilities/orbisk_logger.h"

namespace OrbiskSDK {

void OrbiskSplashView::OnCreate() { engine::Quality().targetFrameRate = 60; }

void OrbiskSplashView::Show() {
    _hideRequested = false;
    _showStartTime = static_cast<float>(engine::Time::Now());
    // Clearing the flag is not enough: a later Hide would set it again, and the old routine would
    // then close the splash too early.
    StopRoutine(_hideRoutine);
    panel->SetActive(true);
}

void OrbiskSplashView::Hide() {
    _hideRequested = true;
    const float elapsedTime = static_cast<float>(engine::Time::Now()) - _showStartTime;
    // With a minimum of 1.5 seconds, a Hide after 0.5 waits 1 more; one after 2 gives 0 and closes
    // now.
    const float remainingTime = std::max(0.0f, minShowDuration - elapsedTime);
    OrbiskLogger::Log(fmt::format("elapsedTime: {}, remainingTime: {}", elapsedTime, remainingTime));
    if (remainingTime <= 0) return HideImmediately();
    StopRoutine(_hideRoutine);
    _hideRoutine = StartRoutine(HideAfter(remainingTime));
}

engine::Routine OrbiskSplashView::HideAfter(float delay) {
    co_await engine::Seconds(delay);
    if (_hideRequested) HideImmediately();
}

void OrbiskSplashView::HideImmediately() {
    panel->SetActive(false);
    _hideRequested = false;
    engine::Destroy(GetObject());
}

}  // namespace OrbiskSDK
