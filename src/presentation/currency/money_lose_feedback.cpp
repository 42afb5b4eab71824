/*
 * Styles a pooled text for a gain or a loss, plays its one-second animation and hands it back to
 * the pool.
 */
#include "presentation/currency/money_lose_feedback.h"

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"
#include "foundation/camera/target_looker.h"
#include "foundation/levels/level_references.h"
#include "foundation/pooling/object_pools.h"
#include "presentation/camera/main_camera_controller.h"

namespace game {

namespace tween = engine::tween;
using engine::Ease;

void MoneyLoseFeedback::Init(int amount, bool isNegative) {
    if (useTargetLooker) {
        targetLooker->SetTarget(LevelReferences::Instance()->mainCameraController->MainCamera()->GetTransform());
    }
    const MoneyFeedbackData& style = isNegative ? negative : positive;
    amountText->SetColor(style.textColor);
    // The sign comes from the style, so pass a magnitude: with the default texts, 50 as a negative
    // reads "-$50".
    amountText->SetText(amount == 0 ? "!" : style.preText + preText + std::to_string(amount));

    // Fading in and growing take 0.35 seconds while the rise lasts 1. The fade-out starts at 0.8
    // and ends with the rise. The From values clear what an earlier use left behind.
    tween::NewSequence(this)
        .Append(tween::Fade(*amountText, 1, 0.35f).From(0.0f).Ease(Ease::OutSine))
        .Join(tween::Scale(GetTransform(), style.endScale, 0.35f).From(engine::kZero).Ease(Ease::OutSine))
        .Join(tween::LocalMove(GetTransform(), {0, addY, 0}, 1).Ease(Ease::OutSine))
        .Insert(0.8f, tween::Fade(*amountText, 0, 0.2f).Ease(Ease::InSine))
        .OnComplete(this, [this] { ObjectPools::DestroyObject(*this); });
}

}  // namespace game
