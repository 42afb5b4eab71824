/*
 * Runs a dice game as a queue of win chances: LoadData fills it, each roll takes the front one and
 * raises OnDiceRollClicked, and OnDiceRollEnded brings the result back. A win ends the game at
 * once. A loss with an empty queue brings up the retry offer, which either refills the queue or,
 * if it hides unpaid, leads to LoseGame. Handlers added in Init are dropped in OnDestroy, while
 * those on static events follow enable and disable.
 */
#include "minigames/dice/dice_roll_panel.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "firstplay/devtools/hack.h"
#include "foundation/extensions/string_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/states/game_state_listener.h"
#include "minigames/dice/room_dice_data.h"
#include "minigames/dice/room_dice_roller.h"
#include "presentation/buttons/reward_ad_button.h"
#include "presentation/costs/multiple_currency_button.h"
#include "presentation/ui/toggleable_panel.h"
#include "prison/fights/fight_manager.h"
#include "prison/player/player_brain.h"
#include "shop/products/currency_pair_data.h"

namespace game {
namespace {

/// From the restart to the end of the lost game, in real seconds: the restart may pause the game.
constexpr float kLostGameEndSeconds = 0.95f;

const RoomDiceData& Data() { return RemoteManager::Config().roomDiceData; }

}  // namespace

// The roll button.

void DiceRollButton::OnCreate() {
    button->onClick.Add(this, [this] { onButtonClick.Raise(); });
}

void DiceRollButton::OnDestroy() {
    if (button) button->onClick.RemoveAll(this);
}

void DiceRollButton::UpdateText(int current, int total) { amountText->SetText(fmt::format("{}/{}", current, total)); }

void DiceRollButton::SetActivity(bool state) { button->SetInteractable(state); }

// The retry offer.

void DiceRollRewardPanel::Init(const RoomDiceData& data) {
    const std::optional<int> price = data.GetDiamondCount();
    // Without a diamond price the button is hidden and gets no handler, which leaves the ad as the
    // way to pay.
    currencyButton->GetObject().SetActive(price.has_value());
    if (price) {
        currencyButton->AddCurrencyLayout(CurrencyPair{currency, *price});
        currencyButton->onClick.Add(this, &DiceRollRewardPanel::OnPaid);
    }

    using KelvoStudio::StringExtensions::FormatByItemValue;
    const auto rolls = static_cast<float>(data.rollCount);
    title->SetText(FormatByItemValue(data.titleText, rolls));
    description->SetText(FormatByItemValue(data.descriptionText, rolls));

    rewardAdButton->onAdComplete.Add(this, &DiceRollRewardPanel::OnPaid);
    // Show clears the flag as well; this also covers a panel that is brought up without going
    // through Show.
    panel->onWillShow.Add(this, [this] { _grantedThisShowing = false; });
    panel->onDidHide.Add(this, [this] { onHided.Raise(); });
}

void DiceRollRewardPanel::OnDestroy() {
    if (currencyButton) currencyButton->onClick.RemoveAll(this);
    if (rewardAdButton) rewardAdButton->onAdComplete.RemoveAll(this);
    if (panel) {
        panel->onWillShow.RemoveAll(this);
        panel->onDidHide.RemoveAll(this);
    }
}

void DiceRollRewardPanel::Show() {
    _grantedThisShowing = false;
    panel->Show();
}

void DiceRollRewardPanel::OnPaid(bool success) {
    // A failed payment changes nothing, and neither does one that arrives when the offer is no
    // longer up.
    if (!success || !panel->IsShowing()) return;
    // Both flags must be set before Hide: the hiding ends in OnOfferHidden, which would take the
    // game for lost if GrantedThisShowing were still false. The event comes before Hide too, so
    // the new chances are in place by then.
    RewardGranted = _grantedThisShowing = true;
    onRewardGranted.Raise();
    panel->Hide();
}

// The game.

std::vector<int> DiceRollPanel::FitChances(std::vector<int> chances, int rollCount) {
    // A negative count is treated as 0 and gives an empty list. Cutting {20, 50, 20} to 2 removes
    // the first 20 and leaves {50, 20}, so the last chance keeps its place; padding {20} to 3
    // gives {20, 35, 35}.
    const auto count = static_cast<size_t>(std::max(rollCount, 0));
    while (chances.size() > count) chances.erase(std::ranges::find(chances, chances.back()));
    chances.resize(count, DefaultRatio);
    return chances;
}

std::vector<int> DiceRollPanel::RetryChances(const RoomDiceData& data) {
    std::vector<int> chances = data.rewardedRatioList;
    // A configured list counts only if it has one chance for each roll; otherwise this fixed set
    // replaces it.
    if (static_cast<int>(chances.size()) != data.rollCount) return {35, 50, 100};
    // DecideWin grants a win from TotalRatio up, so the last roll of a configured retry cannot be
    // lost, whatever number was configured for it.
    chances.back() = RoomDiceRoller::TotalRatio;
    return chances;
}

void DiceRollPanel::Init() {
    activateButton->onClick.Add(this, &DiceRollPanel::StartGame);
    activeButtonText->SetText(Data().buttonText);
    diceRollRewardPanel->Init(Data());
    diceRollRewardPanel->onRewardGranted.Add(this, &DiceRollPanel::OnRetryBought);
    diceRollRewardPanel->onHided.Add(this, &DiceRollPanel::OnOfferHidden);
    diceRollButton->onButtonClick.Add(this, &DiceRollPanel::Roll);
    // The event's own value is ignored, because Refresh asks the listener itself and also looks at
    // the rolls left.
    panelListener->onStateUpdated.Add(this, [this](bool) { Refresh(); });
}

void DiceRollPanel::OnEnable() {
    RoomDiceRoller::OnDiceRollEnded.Add(this, &DiceRollPanel::OnDiceRollEnded);
    // Once raised, the flag stays set for the life of this panel; loading another cell does not
    // clear it.
    Hack::LoseGamblingAlways.Add(this, [this] { _loseAlways = true; });
}

void DiceRollPanel::OnDisable() {
    RoomDiceRoller::OnDiceRollEnded.RemoveAll(this);
    Hack::LoseGamblingAlways.RemoveAll(this);
}

void DiceRollPanel::OnDestroy() {
    if (activateButton) activateButton->onClick.RemoveAll(this);
    if (diceRollRewardPanel) {
        diceRollRewardPanel->onRewardGranted.RemoveAll(this);
        diceRollRewardPanel->onHided.RemoveAll(this);
    }
    if (diceRollButton) diceRollButton->onButtonClick.RemoveAll(this);
    if (panelListener) panelListener->onStateUpdated.RemoveAll(this);
}

void DiceRollPanel::LoadData(const PrisonRoomData& data, engine::Ref<FightGroup> fightGroup) {
    // A retry belongs to one cell. Left set, the flag would also switch off the forced loss in
    // Roll for the next cell.
    diceRollRewardPanel->RewardGranted = false;
    _data = data;
    _fightGroup = fightGroup;
    FillChances(data.diceRatioList);
    _dataLoadedOnce = true;
}

void DiceRollPanel::FillChances(const std::vector<int>& chances) {
    _ratioList = FitChances(chances, Data().rollCount);
    Refresh();
}

void DiceRollPanel::Refresh() {
    diceRollButton->UpdateText(static_cast<int>(_ratioList.size()), Data().rollCount);
    // Both conditions must hold: an empty queue hides the roll panel even in the right state, and
    // it returns when a retry refills the queue.
    panel->SetActivity(!_ratioList.empty() && panelListener->IsStateActive());
}

void DiceRollPanel::StartGame() { OnDiceRollStateChanged.Raise(true, _data, _fightGroup); }

void DiceRollPanel::Roll() {
    if (_ratioList.empty()) return;
    int chance = _ratioList.front();
    // The chance is used up by the click, not by the result, so by the time OnDiceRollEnded runs
    // an empty queue means that the last roll is over.
    _ratioList.erase(_ratioList.begin());
    // The forced loss still uses up an entry of the queue, and a bought retry is played with its
    // real chances.
    if (_loseAlways && !diceRollRewardPanel->RewardGranted) chance = 0;
    OnDiceRollClicked.Raise(_fightGroup, chance);
}

void DiceRollPanel::OnDiceRollEnded(bool won) {
    // The group hears of each result, won or lost, before the game is ended or the offer shown.
    if (_fightGroup) _fightGroup->OnDiceRollComplete(won);
    if (won) return OnDiceRollStateChanged.Raise(false, _data, _fightGroup);
    // With chances left nothing happens here, and the player may roll again: a list of {35, 50}
    // shows the offer after the second loss, not the first.
    if (_ratioList.empty()) diceRollRewardPanel->Show();
}

void DiceRollPanel::OnRetryBought() { FillChances(RetryChances(Data())); }

void DiceRollPanel::OnOfferHidden() {
    // Only a retry bought from this very offer saves the game: one bought earlier for the same cell has been
    // rolled away already.
    if (diceRollRewardPanel->GrantedThisShowing() || !_dataLoadedOnce) return;
    // Raised before the wait in LoseGame, so that the losing animations it sets off can be seen
    // before the level restarts.
    OnRewardPanelFailed.Raise(_fightGroup);
    StartRoutine(LoseGame());
}

engine::Routine DiceRollPanel::LoseGame() {
    co_await engine::Seconds(loseDuration);
    FightManager::Instance()->RestartLevel();
    co_await engine::RealSeconds(kLostGameEndSeconds);
    OnDiceRollStateChanged.Raise(false, _data, _fightGroup);
    FightManager::Instance()->isPlayerLostEnough = true;
    LevelReferences::Instance()->playerBrain->TryExecuteLostEnoughTask();
}

// Lists the chances still to be rolled, in order: {35, 50} reads "Win ratios = [35][50]".
std::string DiceRollPanel::RollDataValues() const {
    std::string text = "Win ratios = ";
    for (const int chance : _ratioList) text += fmt::format("[{}]", chance);
    return text;
}

}  // namespace game
