/*
 * Runs the choice between fight, bribe and dice for one cell. `FightCanvas` hears the fight
 * manager's show event, raises the layer and hands the room and its group to `SetData`, which
 * rebinds the buttons and opens the action group. Clicks then switch between the action and money
 * groups or report to the current `FightGroup`. A refused bribe hides the popup until
 * `OnBribeNotEnoughAnimationEnd` makes the canvas show it again.
 */
#include "presentation/panels/fighter_popup.h"

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_component.h"
#include "foundation/contracts/damage.h"
#include "foundation/managers/menu_manager.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/economy/idle_events.h"
#include "idle/economy/idle_inventory.h"
#include "minigames/dice/dice_roll_panel.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/currency/currency_bar.h"
#include "presentation/widgets/lockable_image.h"
#include "prison/fights/fight_group.h"
#include "prison/fights/fight_manager.h"
#include "prison/player/bribe_currency_button.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kMoneyBarPunch = 0.03f;
constexpr float kMoneyBarPunchSeconds = 0.5f;
constexpr float kInfoPopSeconds = 0.35f;
constexpr float kInfoStaySeconds = 3;

}  // namespace

void FighterPopup::OnEnable() {
    IdleEvents::onCurrencyChanged.Add(this, &FighterPopup::OnCurrencyChanged);
    BribeCurrencyButton::onBribeClicked.Add(this, &FighterPopup::OnBribeClick);
}

void FighterPopup::OnStart() {
    Popup::OnStart();
    // Settled once here. `SetData` reads the result through `LastActivity` and loads the dice
    // panel only if dice are on.
    diceActivity.SetActivity(diceRollPanel && RemoteManager::Config().roomDiceData.Enabled());
    if (!diceActivity.LastActivity()) return;
    diceRollPanel->activateButton->onClick.Add(this, &FighterPopup::OnDiceRollActivateClicked);
    diceRollPanel->Init();
}

void FighterPopup::OnDisable() {
    IdleEvents::onCurrencyChanged.RemoveAll(this);
    BribeCurrencyButton::onBribeClicked.RemoveAll(this);
}

// The listeners from `Bind` stay through a disable and go only here or at the next `SetData`.
void FighterPopup::OnDestroy() { Unbind(); }

void FighterPopup::SetData(const PrisonRoomData& data, FightGroup& fightGroup) {
    _currentFightGroup = fightGroup;
    // A copy, because `CanPayAnyBribe` needs the prices long after this call.
    _prisonRoomData = data;
    SetHitButtonState(false);
    // Comes before `Bind`, or a second cell would leave two sets of listeners and each click would
    // act twice.
    Unbind();
    Bind();
    SetGroups(false, true);

    for (size_t i = 0; i < bribeButtons.size(); ++i) bribeButtons[i]->SetCurrency(data.bribes.at(i));
    if (diceActivity.LastActivity()) diceRollPanel->LoadData(data, fightGroup);
    SetBribeButtonState(true);
}

void FighterPopup::Bind() {
    bribeExit->onClick.Add(this, &FighterPopup::OnBribeExitClicked);
    infoButton->onClick.Add(this, &FighterPopup::OnInfoClicked);
    // The group is read at the click, so this reaches the one set last.
    fightButton->onClick.Add(this, [this] {
        OnFightButtonClicked(*_currentFightGroup);
        AnyButtonClick();
    });
    bribeButton->onClick.Add(this, &FighterPopup::OnBribeClicked);
    IDamageDealer::OnSomeoneKilled.Add(this, &FighterPopup::OnSomeoneKilled);
    FightManager::OnFightStateChanged.Add(this, &FighterPopup::OnFightStateChanged);
}

void FighterPopup::Unbind() {
    if (bribeExit) bribeExit->onClick.RemoveAll(this);
    for (const auto& button : {fightButton, bribeButton, infoButton}) {
        // Clears listeners of any owner on these three buttons, while the exit button loses only
        // this popup's.
        if (button) button->onClick.Clear();
    }
    IDamageDealer::OnSomeoneKilled.RemoveAll(this);
    FightManager::OnFightStateChanged.RemoveAll(this);
}

void FighterPopup::SetGroups(bool moneyGroupState, bool actionGroupState) {
    moneyGroup->GetObject().SetActive(moneyGroupState);
    actionGroup->GetObject().SetActive(actionGroupState);
}

void FighterPopup::SetHitButtonState(bool state) {
    if (hitButton) hitButton->GetObject().SetActive(state);
}

void FighterPopup::AnyButtonClick() { SoundManager::Instance()->PlaySound("button"); }

void FighterPopup::OnFightButtonClicked(FightGroup& fightGroup) {
    fightGroup.OnFightButtonClicked();
    SetGroups(false, false);
    SetHitButtonState(true);
}

void FighterPopup::OnDiceRollActivateClicked() {
    SetGroups(false, false);
    AnyButtonClick();
}

// Bribes.

void FighterPopup::OnBribeClicked() {
    SetGroups(true, false);
    AnyButtonClick();
}

void FighterPopup::OnBribeClick(bool state) {
    TryCurrencySpend(*_currentFightGroup, state);
    AnyButtonClick();
}

// Both outcomes hide the popup first. After a refusal the money group stays open if some bribe can
// still be paid. Otherwise the popup returns with the action group, where the bribe button is
// locked and the info button takes its place.
void FighterPopup::TryCurrencySpend(FightGroup& fightGroup, bool isEnough) {
    Hide(true, true);
    if (isEnough) return fightGroup.OnBribeAccepted();

    fightGroup.OnBribeNotAccepted();
    if (CanPayAnyBribe()) return;
    SetGroups(false, true);
    SetBribeButtonState(false);
}

bool FighterPopup::CanPayAnyBribe() const {
    // A cell may list more bribes than there are buttons to offer them.
    for (size_t i = 0; i < bribeButtons.size(); ++i) {
        const CurrencyPair& price = _prisonRoomData->bribes.at(i).currencyPair;
        // A disabled button does not count, even if its price could be paid.
        if (!bribeButtons[i]->IsDisabled() && IdleInventory::CanBuy(price.amount, price.currency)) return true;
    }
    return false;
}

void FighterPopup::SetBribeButtonState(bool state) {
    bribeButton->SetInteractable(state);
    infoButton->GetObject().SetActive(!state);
    for (const auto& image : lockableImages) image->SetLockedState(!state);
}

void FighterPopup::OnCurrencyChanged() {
    // Offers bribes again after any change of currency without comparing prices: if none can be
    // paid, the next refused bribe locks the button again. Before the first `SetData` there is no
    // cell to offer them for.
    if (_prisonRoomData) SetBribeButtonState(true);
}

void FighterPopup::OnInfoClicked() {
    SetInfoState(true);
    AnyButtonClick();
}

void FighterPopup::SetInfoState(bool state) {
    // Also drops a pending hide, so a second tap starts the full showing anew.
    tween::KillOf(*infoPopup);
    engine::Transform& moneyBar = MenuManager::Instance()->moneyCurrencyBar->GetTransform();
    // Ends a running punch first, so that the new one does not start from a half-punched scale.
    tween::CompleteOf(moneyBar);
    tween::PunchScale(moneyBar, engine::kOne * kMoneyBarPunch, kMoneyBarPunchSeconds, 1, 1);
    if (!state) return;

    tween::Scale(*infoPopup, 1, kInfoPopSeconds)
        .From(engine::kZero)
        .Ease(engine::Ease::OutBack)
        .OnComplete(this, [this] {
            // The whole showing takes 0.35 s to grow, 3 s to stay and 0.35 s to shrink, 3.7 s in
            // all.
            tween::Scale(*infoPopup, 0, kInfoPopSeconds).Delay(kInfoStaySeconds).Ease(engine::Ease::InBack);
        });
}

// The canvas.

void FightCanvas::OnEnable() {
    FightManager::OnShowFightPopup.Add(this, &FightCanvas::SetPopupState);
    FightManager::OnHideFightPopup.Add(this, &FightCanvas::HideFightCanvas);
    FighterPopup::OnBribeNotEnoughAnimationEnd.Add(this, &FightCanvas::ShowPopupAgain);
}

void FightCanvas::OnDisable() {
    FightManager::OnShowFightPopup.RemoveAll(this);
    FightManager::OnHideFightPopup.RemoveAll(this);
    FighterPopup::OnBribeNotEnoughAnimationEnd.RemoveAll(this);
}

void FightCanvas::SetPopupState(const PrisonRoomData& data, FightGroup& fighter) {
    SetState(true);
    fighterPopup->SetData(data, fighter);
}

void FightCanvas::SetState(bool state) {
    state ? fighterPopup->Show() : fighterPopup->Hide();
    canvasGroup->SetAlpha(state ? 1 : 0);
    // An alpha of 0 only makes the layer invisible. Without these two it would still catch touches
    // meant for what lies beneath.
    canvasGroup->SetInteractable(state);
    canvasGroup->SetBlocksTouches(state);
    canvasStateInvoker->SetActiveState(state);
}

}  // namespace game
