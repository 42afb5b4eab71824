/*
 * Lets a second fill trail the main one by a loop of waiting, comparing and tweening. A tweened
 * min/max change starts the loop, and it goes on until both fills agree. _reduceStarted keeps a
 * single loop running, however many changes arrive meanwhile.
 */
#include "foundation/bars/health_bar.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tweens.h"

namespace game {
namespace {

constexpr float kCatchUpDuration = 0.25f;

}  // namespace

void HealthBar::SetFillAmountWithTween(float min, float max, float duration) {
    FillBarController::SetFillAmountWithTween(min, max, duration);
    StartCatchingUp();
}

void HealthBar::ResetEffect() { passiveFill->SetFillAmount(FillAmount()); }

// Hiding the bar ends a waiting catch-up, which must not block the next one.
void HealthBar::OnDisable() { _reduceStarted = false; }

void HealthBar::StartCatchingUp() {
    // Routines need an active object, and a loop already under way will pick up the new fill
    // itself.
    if (GetObject().ActiveInHierarchy() && !_reduceStarted) StartRoutine(CatchUp());
}

engine::Routine HealthBar::CatchUp() {
    _reduceStarted = true;
    co_await engine::Seconds(passiveFillDelay);
    if (engine::Approximately(passiveFill->FillAmount(), FillAmount())) {
        _reduceStarted = false;
        co_return;
    }
    engine::tween::KillOf(*passiveFill);
    engine::tween::FillAmount(*passiveFill, FillAmount(), kCatchUpDuration).OnComplete(this, [this] {
        // The main fill may have moved on during this tween, so the flag is released first and
        // another round compares again.
        _reduceStarted = false;
        StartCatchingUp();
    });
}

}  // namespace game
