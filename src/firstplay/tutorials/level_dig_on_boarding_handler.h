#pragma once

#include "firstplay/mask/mask_ui_group.h"
#include "firstplay/onboarding/onboarding_base_handler.h"
#include "firstplay/onboarding/show_groups.h"

namespace game {

class BoardingPickaxe;
class ClickerButton;
class CurrencySpawner;
class GuiderToCell;
class MopZone;
class RoomPart;
class VoidEvent;
struct QuestData;
enum class RoomPartType;

/// The first tutorial: from the end of the cut-scene, through the first night's digging, to the first day's mopping.
class LevelDigOnBoardingHandler : public OnboardingBaseHandler {
public:
    // Authored.
    /// The tutorial has ended, or is found to be done.
    engine::Ref<VoidEvent> OnTutorialDoneEvent;
    /// The first wages are in.
    engine::Ref<VoidEvent> OnShowBoardingButtonEvent;

    engine::Ref<CurrencySpawner> currencySpawner;
    IdleShowGroup boardingMoneyShowGroup;
    int moneyValue = 0;
    int moneyAmount = 0;

    IdleShowGroup boardingPickaxeShowGroup;
    engine::Ref<BoardingPickaxe> boardingPickaxe;

    engine::Ref<RoomPart> playerRoomMinePart;
    IdleShowGroup boardingMineShowGroup;

    engine::Ref<GuiderToCell> guider;
    IdleShowGroup boardingLadderShowGroup;
    IdleShowGroup boardingTunnelShowGroup;

    IdleShowGroup boardingMopShowGroup;
    engine::Ref<MopZone> mopZone;
    IdleShowGroup boardingMopMoneyShowGroup;
    engine::Ref<CurrencySpawner> mopCurrencySpawner;
    IdleShowGroup boardingRoomShowGroup;

    /// They point out the dig button.
    MaskUIGroups onBoardingMasks;
    engine::Ref<engine::Transform> foodAreaPoint;
    engine::Ref<engine::Transform> laundryAreaPoint;
    engine::Ref<ClickerButton> mineButton;

    bool IsEnabled() override;
    void OnTutorialFinished() override;
    void ShowAreasWithArrow(QuestType type) override;
    void EditorSkip() override;

    /// Shows or hides the mine's entry marker.
    void SetZoneShowing(bool state);
    /// The mine can be entered from the step at which the player has the pickaxe.
    void SetZoneActivity(int i);

private:
    using Self = LevelDigOnBoardingHandler;

    /// The numbers are saved.
    enum Step {
        kCollectMoney,
        kTakePickaxe,
        kEnterMine,
        kPressButton,
        kDigAllNight,
        kTakeMop,
        kMopFloor,
        kCollectWages
    };

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    std::string DataKey() const override { return "dig_boarding"; }
    void StartProcess(int i) override;
    void OnIntroDone(bool state);
    void StopGuiding();
    void UnSub();

    // The evening.
    void AskToCollectMoney();
    void OnBoardingMoneyCollected();
    void AskToTakePickaxe();
    void OnPickupAxe();
    void AskToEnterMine();
    void OnEnterBoardingMine();

    // The night.
    void AskToPressButton();
    void LetDig();
    void OnHandRemoved();
    void OnMiningStatusChanged(bool state);
    void OnCountdownStarted();
    void ShowPlayerToCellTunnel();
    void ShowPlayerToCellLadder();
    void OnAlmostCaughtStart();
    void OnAlmostCaught();
    engine::Routine TryShowMineOnboarding();
    void OnRestartClicked();
    void OnRestart();
    void OnEnterMineAgain();
    void GivePlayerDailyGuest();

    // The day.
    void AwaitMop();
    void OnMopQuest();
    void OnTakeMop();
    void LetMop();
    void OnMopFinished();
    void ExecuteDoneTasks();
    void AskToCollectWages();
    void OnMopMoneyCollected();
    void OnRoomTypeChanged(RoomPartType rt);
    void ShowBoardingOnQuest(const QuestData& data);
    /// The door of a work room whose own tutorial is still to come, if the quest is done there.
    engine::Ref<engine::Transform> UnvisitedArea(QuestType type) const;

    /// The hand is showing, or must not come back now.
    bool _isHandActive = true;
    /// Seconds since the dig button was last pressed.
    float _activeHandCounter = 0;
    bool _isFinished = false;
    bool _canShowHand = true;
};

}  // namespace game
