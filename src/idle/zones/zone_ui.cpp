/*
 * Drives the fill bars, icon, lock and texts of a zone. A progress change returns a tween that the
 * caller can follow, or an empty one when the fill was set at once. The rising bar slides through
 * SlideBar, and its content is switched off only when it has sunk.
 */
#include "idle/zones/zone_ui.h"

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_tweens.h"

namespace game {

engine::Tween ZoneUI::ChangeProgressBar(float progress, float duration) const {
    // Zero still makes a tween here, while in ProgressUI zero is the value that skips it.
    if (duration >= 0) return engine::tween::FillAmount(*fillBarImage, progress, duration);
    SetFill(progress);
    return {};
}

void ZoneUI::SetFill(float value) const { fillBarImage->SetFillAmount(value); }

void ZoneUI::SetIcon(std::shared_ptr<engine::Sprite> sprite) const {
    if (sprite) iconImage->SetSprite(std::move(sprite));
}

void ZoneUI::SetLockImageActive(bool isActive) const {
    if (lockImage) lockImage->GetObject().SetActive(isActive);
}

void ZoneUI::SetCostText(std::string text) const { costText->SetText(std::move(text)); }
void ZoneUI::SetRewardText(std::string text) const { rewardText->SetText(std::move(text)); }

void ZoneUI::SetUpgradeText(std::string text) const {
    if (upgradeText) upgradeText->SetText(std::move(text));
}

engine::Tween ProgressUI::ChangeProgressBar(float progress, float duration) {
    if (duration != 0) return engine::tween::FillAmount(*fillBarImage, progress, duration).Ease(engine::Ease::Linear);
    fillBarImage->SetFillAmount(progress);
    return {};
}

void ProgressUI::ShowHideUI(bool isActive) {
    if (isActive) content->SetActive(true);
    const engine::Tween slide = SlideBar(content->GetTransform(), isActive);
    if (isActive) return;
    // The content stays active until the slide ends, or the sinking would not be seen. The fill
    // then goes back to 0 for the next showing.
    slide.OnComplete(this, [this] {
        content->SetActive(false);
        ChangeProgressBar(0, 0);
    });
}

engine::Tween SlideBar(engine::Transform& bar, bool isShowing) {
    constexpr float kDuration = 0.25f;
    const engine::TweenId id(bar, "slide");
    engine::tween::Kill(id);
    const float height = isShowing ? 1.0f : -1.0f;
    // Showing runs from -1 to 1 and hiding from 1 to -1, wherever the bar stood before.
    return engine::tween::LocalMoveY(bar, height, kDuration)
        .From(-height)
        .Ease(isShowing ? engine::Ease::OutBack : engine::Ease::InBack)
        .Id(id);
}

}  // namespace game
