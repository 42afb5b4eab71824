#pragma once

#include <optional>
#include <vector>

#include "presentation/effects/effects_container.h"
#include "presentation/ui/popup.h"
#include "prison/rooms/prison_room_data.h"

namespace engine {
class CanvasGroup;
}

namespace game {

class BribeCurrencyButton;
class DiceRollPanel;
class FightGroup;
class GameStateInvoker;
class LockableImage;

/// What the player can do about the inmate whose cell he has entered: fight, bribe or dice. During the fight it shows
/// only the hit button.
class FighterPopup : public Popup {
public:
    /// The inmate has finished refusing a bribe.
    inline static engine::Event<> OnBribeNotEnoughAnimationEnd;

    // Authored.
    engine::Ref<engine::UiRect> actionGroup;
    engine::Ref<engine::UiRect> moneyGroup;
    engine::Ref<engine::UiRect> hitButton;  ///< Optional.
    engine::Ref<engine::Button> fightButton;
    engine::Ref<engine::Button> bribeButton;
    /// There only while no bribe can be paid; it shows `infoPopup`.
    engine::Ref<engine::Button> infoButton;
    engine::Ref<engine::Transform> infoPopup;
    engine::Ref<engine::Button> bribeExit;
    /// On while dice are offered, which a popup without a dice panel never does.
    EffectsContainer diceActivity;
    engine::Ref<DiceRollPanel> diceRollPanel;
    /// In the order of a cell's bribes, of which there must be at least as many.
    std::vector<engine::Ref<BribeCurrencyButton>> bribeButtons;
    std::vector<engine::Ref<LockableImage>> lockableImages;

    void SetData(const PrisonRoomData& data, FightGroup& fightGroup);
    void SetBribeButtonState(bool state);
    void TryCurrencySpend(FightGroup& fightGroup, bool isEnough);
    void SetInfoState(bool state);

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Bind();
    void Unbind();
    void SetGroups(bool moneyGroupState, bool actionGroupState);
    void SetHitButtonState(bool state);
    bool CanPayAnyBribe() const;

    static void AnyButtonClick();
    void OnFightButtonClicked(FightGroup& fightGroup);
    void OnBribeClicked();
    void OnBribeExitClicked() { SetGroups(false, true); }
    void OnBribeClick(bool state);
    void OnInfoClicked();
    void OnDiceRollActivateClicked();
    void OnSomeoneKilled() { SetHitButtonState(false); }
    void OnFightStateChanged(bool state) { SetHitButtonState(state); }
    void OnCurrencyChanged();

    std::optional<PrisonRoomData> _prisonRoomData;
    engine::Ref<FightGroup> _currentFightGroup;
};

/// The layer that carries the fighter popup. It is up from the face-off until the cell is settled.
class FightCanvas : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<FighterPopup> fighterPopup;
    engine::Ref<GameStateInvoker> canvasStateInvoker;

    void SetPopupState(const PrisonRoomData& data, FightGroup& fighter);
    void SetState(bool state);
    void HideFightCanvas() { SetState(false); }
    void ShowPopupAgain() { fighterPopup->Show(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
