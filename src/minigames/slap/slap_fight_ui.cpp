/*
 * Turns presses of one button into the phases of a fight, and shows the fighters' health and
 * names. SlapFightButton passes a click on as a static event; SlapFightUIHandler takes it as PLAY
 * while the ready panel is down and as a slap once it is up, then sends the bar's value to the
 * arena. The arena answers with OnPlayerTurnCalled, which brings the main panel and the bar back.
 * The displayers follow the load and damage events of the fighters and pick out their own by id.
 */
#include "minigames/slap/slap_fight_ui.h"

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/bars/health_bar.h"
#include "foundation/pooling/object_pools.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/views/character_upgrade_view.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_fight_handler.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_manager.h"
#include "presentation/currency/money_lose_feedback.h"
#include "presentation/scene/timing_bar.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {
namespace {

constexpr float kFirstPressLock = 0.35f;
// Shorter than the default animateDuration of 1 second, so by default the bar settles before the
// number has finished counting.
constexpr float kHealthBarDuration = 0.35f;

}  // namespace

void SlapFightUpgradeHandler::OnStart() {
    for (const auto& upgrade : upgrades) {
        if (upgrade) upgrade->ForceLoad();
    }
    panel->Show(false, false);
}

void SlapFightUpgradeHandler::HidePanel() { panel->Hide(); }

void SlapFightButton::OnStart() {
    button->onClick.Add(this, &SlapFightButton::OnButtonClick);
    // The id is kept because this listener removes itself at the first click, while the one above
    // stays until OnDestroy.
    _disableListener = button->onClick.Add(this, [this] { DisableForAWhile(); });
}

void SlapFightButton::OnEnable() { SlapFightHandler::OnInitialized.Add(this, &SlapFightButton::OnFightInitialized); }

void SlapFightButton::OnDisable() { SlapFightHandler::OnInitialized.RemoveAll(this); }

void SlapFightButton::OnDestroy() {
    if (button) button->onClick.RemoveAll(this);
}

void SlapFightButton::OnFightInitialized() {
    // One listener a match, however many fight starts came without a press.
    button->onClick.Remove(_readyListener);
    _readyListener = button->onClick.Add(this, [this] { InvokeSlapReady(); });
}

void SlapFightButton::InvokeSlapReady() {
    SetActiveState(true);
    // The flag needs raising once a match, so the listener takes itself off. The exchange leaves
    // None behind, and OnFightInitialized finds no stale id next time.
    button->onClick.Remove(std::exchange(_readyListener, engine::ListenerId::None));
}

void SlapFightButton::SetActiveState(bool state) {
    if (slapReadyInvoker) slapReadyInvoker->SetActiveState(state);
}

void SlapFightButton::DisableForAWhile() {
    button->onClick.Remove(std::exchange(_disableListener, engine::ListenerId::None));
    button->SetInteractable(false);
    StartRoutine(EnableLater(kFirstPressLock));
}

engine::Routine SlapFightButton::EnableLater(float seconds) {
    co_await engine::Seconds(seconds);
    button->SetInteractable(true);
}

void SlapFightUIHandler::OnEnable() {
    SlapFightButton::OnSlapFightClick.Add(this, &SlapFightUIHandler::OnSlapButtonClick);
    SlapFightHandler::OnPlayerTurnCalled.Add(this, &SlapFightUIHandler::OnPlayerTurnCalled);
    SlapFightHandler::OnInitialized.Add(this, &SlapFightUIHandler::OnInitialized);
    SlapFighterContainer::OnSlapFighterDestroyed.Add(this, &SlapFightUIHandler::OnSlapFighterDestroyed);
    SlapContainerInitializer::OnResetCalled.Add(this, &SlapFightUIHandler::OnResetCalled);
}

void SlapFightUIHandler::OnDisable() {
    SlapFightButton::OnSlapFightClick.RemoveAll(this);
    SlapFightHandler::OnPlayerTurnCalled.RemoveAll(this);
    SlapFightHandler::OnInitialized.RemoveAll(this);
    SlapFighterContainer::OnSlapFighterDestroyed.RemoveAll(this);
    SlapContainerInitializer::OnResetCalled.RemoveAll(this);
}

void SlapFightUIHandler::OnInitialized() {
    // Cleared before OpenMainPanel, which would otherwise start the bar ahead of PLAY. Hiding the
    // ready panel is what makes the next press count as PLAY.
    _isReady = false;
    readyPanel->Hide(false, false);
    if (readyText) readyText->SetText("PLAY");
    OpenMainPanel(false);
}

void SlapFightUIHandler::OnSlapButtonClick() {
    // The panel starts hiding at the slap: a second tap in its way out, or on a panel that is not up, would slap
    // again out of turn.
    if (!mainPanel->IsShowing()) return;

    if (!readyPanel->IsShowing()) {
        _isReady = true;
        readyPanel->Show();
        if (readyText) readyText->SetText("SLAP");
        StartTimingBar();
        OnReady.Raise();
        return;
    }
    mainPanel->Hide();
    const std::string value = timingBar->StopBar();
    DealDamage(value);
}

void SlapFightUIHandler::OnPlayerTurnCalled() {
    // The first turn of a match is announced before OnInitialized and before PLAY. With _isReady
    // down it is passed over here, and OnInitialized opens the panel.
    if (_isReady) OpenMainPanel(true);
}

void SlapFightUIHandler::OnSlapFighterDestroyed(SlapFighterContainer&) { _isReady = false; }

void SlapFightUIHandler::OnResetCalled() {
    if (fightButton) fightButton->SetActiveState(false);
    // Ends the bar's tween without going through StopBar, so no value is taken and no slap is
    // sent.
    timingBar->timingBar.KillTween();
}

void SlapFightUIHandler::OpenMainPanel(bool animated) {
    if (!mainPanel->IsShowing()) mainPanel->Show(animated, false);
    if (_isReady) StartTimingBar();
}

void SlapFightUIHandler::StartTimingBar() { timingBar->StartBar(SlapManager::RemoteData().damageData.timerDuration); }

void SlapFighterStatDisplayer::OnEnable() {
    SlapFighterContainer::onDataLoad.Add(this, &SlapFighterStatDisplayer::OnDataLoad);
    SlapFighterContainer::OnTakeDamageAny.Add(this, &SlapFighterStatDisplayer::OnTakeDamage);
}

void SlapFighterStatDisplayer::OnDisable() {
    SlapFighterContainer::onDataLoad.RemoveAll(this);
    SlapFighterContainer::OnTakeDamageAny.RemoveAll(this);
}

void SlapFighterStatDisplayer::LoadHealth(bool animated, SlapFighterContainer& container) {
    // Both events are static and shared by the fighters, so a displayer has to drop those that are
    // not about its own.
    if (container.id != id) return;
    const float current = container.CurrentHealth();
    const float max = container.MaxHealth();
    // A maximum of 0 gives an empty bar in place of a division by zero. For 37.5 of 50 health the
    // ratio is 0.75 and the number shown is 37.
    const float ratio = max > 0 ? current / max : 0;
    const int shown = engine::TruncateToInt(current);
    if (!animated) {
        healthBar->KillProcess();
        healthBar->SetFillAmount(ratio);
        if (healthText) healthText->SetText(std::to_string(shown));
        healthBar->ResetEffect();
    } else {
        // _lastHealth still holds the number from before the hit: a drop from 50 to 37.5 shows a
        // loss of 13, which is 50 - 37. It may be overwritten only after the count below has taken
        // it as its start.
        ApplyDamageEffect(_lastHealth - shown);
        healthBar->SetFillAmountWithTween(ratio, kHealthBarDuration);
        // A count still running from an earlier hit would write to the same label as the new one,
        // so it is ended by its id first.
        engine::tween::Kill(engine::TweenId(GetObject(), "count"));
        engine::tween::Between(this, static_cast<float>(_lastHealth), current, animateDuration,
                               [this](float value) {
                                   if (healthText) healthText->SetText(std::to_string(engine::TruncateToInt(value)));
                               })
            .Ease(engine::Ease::OutCubic)
            .Id(engine::TweenId(GetObject(), "count"));
    }
    _lastHealth = shown;
}

void SlapFighterNameDisplayer::OnEnable() {
    SlapFighterContainer::onDataLoad.Add(this, &SlapFighterNameDisplayer::OnDataLoad);
}

void SlapFighterNameDisplayer::OnDisable() { SlapFighterContainer::onDataLoad.RemoveAll(this); }

void SlapFighterNameDisplayer::OnDataLoad(SlapFighterContainer& container) {
    if (container.id != id || container.IsPlayer() || !nameText) return;
    // The same opponent whose stats the fighter has just taken.
    nameText->SetText(SlapManager::RemoteData().leagueData.CurrentLeague().GetFighterData().name);
}

void SlapFighterStatDisplayer::ApplyDamageEffect(int value) {
    const engine::Ref<engine::Template> text = GameSettings::Current()->playerSettings.healthLoseFeedback;
    if (!text || !healthText) return;
    auto& feedback = ObjectPools::CreateObject<MoneyLoseFeedback>(*text, &healthText->GetTransform());
    // A pooled object can come back with an old position; zero puts it at the label's origin.
    feedback.GetTransform().SetLocalPosition(engine::kZero);
    feedback.Init(value, true);
}

}  // namespace game
