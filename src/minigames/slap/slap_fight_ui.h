#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "minigames/slap/slap_ui.h"

namespace game {

class CharacterUpgradeView;
class GameStateInvoker;
class HealthBar;
class SlapFighterContainer;
class TimingBarUIHandlerSlapPowerType;

/// The shop of slap upgrades that greets the player when the arena opens.
class SlapFightUpgradeHandler : public engine::Component {
public:
    // Authored.
    engine::Ref<ToggleablePanel> panel;
    std::vector<engine::Ref<CharacterUpgradeView>> upgrades;

    void HidePanel();

private:
    void OnStart() override;
};

/// The big button: PLAY, then SLAP.
class SlapFightButton : public engine::Component {
public:
    inline static engine::Event<> OnSlapFightClick;

    // Authored.
    engine::Ref<engine::Button> button;
    /// The slap-ready flag, raised at the first press of each match.
    engine::Ref<GameStateInvoker> slapReadyInvoker;

    void OnButtonClick() { OnSlapFightClick.Raise(); }
    void InvokeSlapReady();
    void SetActiveState(bool state);
    /// Swallows the taps that follow the first one after the level loads.
    void DisableForAWhile();

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnFightInitialized();
    engine::Routine EnableLater(float seconds);

    engine::ListenerId _disableListener = engine::ListenerId::None;
    engine::ListenerId _readyListener = engine::ListenerId::None;
};

/// The player's side of a fight: PLAY starts it, and each SLAP stops the power bar and hands its value to the arena.
class SlapFightUIHandler : public engine::Component {
public:
    /// With the modifier id that the bar stopped on; empty between its ranges.
    inline static engine::Event<const std::string&> OnDealDamageCalled;
    /// Once a match, when PLAY is pressed.
    inline static engine::Event<> OnReady;

    // Authored.
    /// Holds the fight button and the bar.
    engine::Ref<ToggleablePanel> mainPanel;
    /// Up from PLAY to the end of the match.
    engine::Ref<ToggleablePanel> readyPanel;
    engine::Ref<engine::Label> readyText;
    engine::Ref<SlapFightUpgradeHandler> upgradeHandler;
    engine::Ref<TimingBarUIHandlerSlapPowerType> timingBar;
    engine::Ref<SlapFightButton> fightButton;

    void OpenMainPanel(bool animated);
    void StartTimingBar();
    void DealDamage(const std::string& type) { OnDealDamageCalled.Raise(type); }
    bool IsReady() const { return _isReady; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnInitialized();
    void OnSlapButtonClick();
    void OnPlayerTurnCalled();
    void OnSlapFighterDestroyed(SlapFighterContainer& container);
    void OnResetCalled();

    bool _isReady = false;
};

/// One fighter's health, as a bar and a number that count down with each hit.
class SlapFighterStatDisplayer : public engine::Component {
public:
    // Authored.
    /// The fighter it shows.
    std::string id;
    float animateDuration = 1;
    engine::Ref<engine::Label> healthText;
    engine::Ref<HealthBar> healthBar;

    void LoadHealth(bool animated, SlapFighterContainer& container);
    void ApplyDamageEffect(int value);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDataLoad(SlapFighterContainer& container) { LoadHealth(false, container); }
    void OnTakeDamage(SlapFighterContainer& container) { LoadHealth(true, container); }

    int _lastHealth = 0;
};

/// The name over a fighter's health: an opponent's is the one the league gives him, and changes with him from match
/// to match. The player's stays as authored.
class SlapFighterNameDisplayer : public engine::Component {
public:
    // Authored.
    /// The fighter it names.
    std::string id;
    engine::Ref<engine::Label> nameText;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDataLoad(SlapFighterContainer& container);
};

}  // namespace game
