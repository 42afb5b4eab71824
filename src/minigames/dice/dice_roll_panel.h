#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "engine/world/routine.h"
#include "prison/fights/fight_group.h"
#include "prison/rooms/prison_room_data.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

class GameStateListener;
class MultipleCurrencyButton;
class RewardAdButton;
class RoomDiceData;
class ToggleablePanel;

/// Makes one roll, and shows how many are left.
class DiceRollButton : public engine::Component {
public:
    engine::Event<> onButtonClick;

    // Authored.
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Label> amountText;

    void UpdateText(int current, int total);
    void SetActivity(bool state);

private:
    void OnCreate() override;
    void OnDestroy() override;
};

/// The offer of a fresh set of rolls, for an ad or diamonds, after the last roll was lost.
class DiceRollRewardPanel : public engine::Component {
public:
    /// A retry was bought.
    engine::Event<> onRewardGranted;
    /// The offer has gone, bought or not.
    engine::Event<> onHided;

    // Authored.
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<RewardAdButton> rewardAdButton;
    /// Its price's currency is authored; the amount comes from the remote configuration.
    engine::Ref<MultipleCurrencyButton> currencyButton;
    std::string currency = "diamond";
    engine::Ref<engine::Label> title, description;

    /// A retry was bought since the cell was loaded.
    bool RewardGranted = false;

    void Init(const RoomDiceData& data);
    /// Whether a retry was bought while the offer was up this last time.
    bool GrantedThisShowing() const { return _grantedThisShowing; }
    void Show();

private:
    void OnDestroy() override;
    void OnPaid(bool success);

    bool _grantedThisShowing = false;
};

/// The dice part of the fighter popup: a game of rolls against the cell's inmate, and the retry offer after a loss.
class DiceRollPanel : public engine::Component {
public:
    /// The chance that pads a cell's list up to the number of rolls.
    static constexpr int DefaultRatio = 35;
    /// A game starts (true) or ends (false).
    inline static engine::Event<bool, const PrisonRoomData&, engine::Ref<FightGroup>> OnDiceRollStateChanged;
    /// A roll at this chance, in percent.
    inline static engine::Event<engine::Ref<FightGroup>, int> OnDiceRollClicked;
    /// The retry offer went without a retry: the game is lost.
    inline static engine::Event<engine::Ref<FightGroup>> OnRewardPanelFailed;

    // Authored.
    /// Seconds from the lost game's last looks to the restart.
    float loseDuration = 1.5f;
    /// The popup's dice button.
    engine::Ref<engine::Button> activateButton;
    engine::Ref<engine::Label> activeButtonText;
    engine::Ref<ToggleablePanel> panel;
    engine::Ref<DiceRollButton> diceRollButton;
    engine::Ref<DiceRollRewardPanel> diceRollRewardPanel;
    /// The roll button shows only while this holds.
    engine::Ref<GameStateListener> panelListener;

    /// A cell's chances cut or padded to `rollCount`: cutting drops the first entry equal to the last.
    static std::vector<int> FitChances(std::vector<int> chances, int rollCount);
    /// The chances of a bought retry.
    static std::vector<int> RetryChances(const RoomDiceData& data);

    void Init();
    void LoadData(const PrisonRoomData& data, engine::Ref<FightGroup> fightGroup);
    const std::vector<int>& Chances() const { return _ratioList; }
    std::string RollDataValues() const;
    void LogRollData(const std::string&) const {}

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void FillChances(const std::vector<int>& chances);
    void Refresh();
    void StartGame();
    void Roll();
    void OnDiceRollEnded(bool won);
    void OnRetryBought();
    void OnOfferHidden();
    engine::Routine LoseGame();

    engine::Ref<FightGroup> _fightGroup;
    PrisonRoomData _data;
    std::vector<int> _ratioList;
    bool _dataLoadedOnce = false;
    bool _loseAlways = false;
};

}  // namespace game
