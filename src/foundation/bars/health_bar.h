#pragma once

#include "foundation/bars/fill_bar_controller.h"

namespace game {

/// A bar with a second fill behind the first, which trails it after each tweened change.
class HealthBar : public FillBarController {
public:
    // Authored.
    engine::Ref<engine::Image> passiveFill;
    float passiveFillDelay = 0.2f;

    using FillBarController::SetFillAmountWithTween;
    void SetFillAmountWithTween(float min, float max, float duration) override;

    /// Snaps the trailing fill to the main one.
    void ResetEffect();

private:
    void OnDisable() override;
    void StartCatchingUp();
    engine::Routine CatchUp();

    bool _reduceStarted = false;
};

}  // namespace game
