/*
 * Keeps a label in step with what the inventory holds of one currency. While enabled, a bar
 * rereads its total on a change event or a scene start and passes it to the virtual SetText; the
 * change event also punches the icon. The capsule bar overrides SetText to show a fraction and
 * drive a fill bar, so the base class's refreshes reach both without further wiring.
 */
#include "presentation/currency/currency_bar.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/scenes/scene_loader.h"
#include "idle/economy/currency.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"
#include "minigames/daily_training/daily_quest_initializer.h"

namespace game {
namespace {

constexpr float kPunchDuration = 0.2f;
constexpr float kFillDuration = 0.2f;
constexpr int kAllCapsules = 9999;

}  // namespace

using KelvoStudio::StringExtensions::ToKiloFormat;

void CurrencyBar::OnEnable() {
    SetText(Total());
    IdleEvents::onCurrencyChanged.Add(this, &CurrencyBar::OnCurrencyChanged);
    SceneLoader::OnSceneStart.Add(this, &CurrencyBar::OnSceneStart);
}

void CurrencyBar::OnDisable() {
    IdleEvents::onCurrencyChanged.Remove(this, &CurrencyBar::OnCurrencyChanged);
    SceneLoader::OnSceneStart.Remove(this, &CurrencyBar::OnSceneStart);
}

int CurrencyBar::Total() const { return IdleInventory::GetCurrencyAmountBy(currency); }

void CurrencyBar::OnCurrencyChanged(engine::Ref<Currency> changed) {
    if (changed == currency) UpdateCurrencyAmount(Total(), true);
}

void CurrencyBar::OnSceneStart(SceneType) { SetText(Total()); }

void CurrencyBar::UpdateCurrencyAmount(int amount, bool animate) {
    SetText(amount);
    if (animate) AnimatePunch(true);
}

void CurrencyBar::SetText(int amount) { text->SetText(ToKiloFormat(amount)); }

// Two yoyo loops carry the icon out and back. The lock stops a second tween from starting on a
// half-scaled icon and returning it to the wrong size.
void CurrencyBar::AnimatePunch(bool up) {
    if (_animateScaleLock) return;

    _animateScaleLock = true;
    engine::tween::Scale(icon->GetTransform(), up ? 1.2f : 0.8f, kPunchDuration)
        .Loops(2, engine::Loop::Yoyo)
        .OnComplete(this, [this] { _animateScaleLock = false; });
}

void CapsuleCurrencyBar::OnEnable() {
    CurrencyBar::OnEnable();
    DailyQuestInitializer::OnCapsuleAmountSet.Add(this, &CapsuleCurrencyBar::UpdateCurrencies);
}

void CapsuleCurrencyBar::OnDisable() {
    CurrencyBar::OnDisable();
    DailyQuestInitializer::OnCapsuleAmountSet.Remove(this, &CapsuleCurrencyBar::UpdateCurrencies);
}

// Does not call the base, so scenes other than a quest leave the label as it was. The running fill
// is killed first, or it would go on writing over the zero set next.
void CapsuleCurrencyBar::OnSceneStart(SceneType sceneType) {
    if (sceneType != SceneType::Quest) return;

    fillBar->KillProcess();
    fillBar->SetFillAmount(0);
    ResetCurrency();
    UpdateCurrencies();
}

void CapsuleCurrencyBar::ResetCurrency() { IdleInventory::SpendCurrency(kAllCapsules, currency); }

// The target is at least 1, so a total of 0 never becomes the divisor of the fill.
void CapsuleCurrencyBar::SetText(int amount) {
    const int target = std::max(1, DailyQuestInitializer::TotalCapsuleAmount());
    text->SetText(ToKiloFormat(amount) + "/" + ToKiloFormat(target));
    fillBar->SetFillAmountWithTween(amount, target, kFillDuration);
}

}  // namespace game
