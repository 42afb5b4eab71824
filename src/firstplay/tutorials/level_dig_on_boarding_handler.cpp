/*
 * Leads a new player through eight steps: money, pickaxe, mine, dig button, night, mop, mopping
 * and wages. OnIntroDone picks the step to resume from and StartProcess runs it; a step typically
 * waits for a game event, whose handler unsubscribes and moves on. Alongside, OnFrame brings back
 * the hand over the dig button, governed by _isHandActive and _canShowHand, which the mining and
 * countdown handlers switch. OnTutorialFinished and EditorSkip end the guidance through
 * StopGuiding, while the arrows to the work rooms go on working.
 */
#include "firstplay/tutorials/level_dig_on_boarding_handler.h"

#include "digging/level/mining_countdown_controller.h"
#include "digging/level/prison_level_controller.h"
#include "engine/engine.h"
#include "firstplay/intro/intro_scene_manager.h"
#include "firstplay/mask/mask_ui_onboarding.h"
#include "firstplay/tutorials/boarding_pickaxe.h"
#include "firstplay/tutorials/guider_to_cell.h"
#include "foundation/events/event_channel.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/buttons/clicker_button.h"
#include "prison/day_cycle/day_cycle_manager.h"
#include "prison/day_cycle/day_helper.h"
#include "prison/money/currency_spawner.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/room_part.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_data_asset.h"
#include "quests/mop/mop_zone.h"

namespace game {
namespace {

using engine::tween::DelayedCall;

constexpr float kHandReminderDelay = 2;

bool IsDone() { return PersistManager::Instance()->IsDigOnBoardingDone(); }
bool HasMovedOn() { return PersistManager::Instance()->PrisonLevelData().roomIndex != 0; }

/// The pickaxe and the mine can be shown only then: by day the mine is shut, and so is a cell that the player has left.
bool IsInFirstNightsCell() { return DayHelper::TotalDayCount() <= 1 && !HasMovedOn(); }

void DismissHand() { MaskUIOnboarding::Instance()->GoNext(); }

}  // namespace

void LevelDigOnBoardingHandler::OnEnable() {
    // Subscribed even when the tutorial is done, because OnIntroDone also opens the mine and
    // announces the end for a finished player.
    IntroSceneManager::OnIntroEnd.Add(this, &Self::OnIntroDone);
    PrisonLevelController::onRestartClicked.Add(this, &Self::OnRestartClicked);
    QuestController::onQuestSelected.Add(this, &Self::ShowBoardingOnQuest);
}

void LevelDigOnBoardingHandler::OnStart() {
    OnboardingBaseHandler::OnStart();
    SetZoneShowing(PersistManager::Instance()->IsIntroCutSceneDone());
}

void LevelDigOnBoardingHandler::OnDisable() {
    UnSub();
    // UnSub leaves this event alone, so that quest arrows keep working after StopGuiding;
    // disabling the component ends them.
    QuestController::onQuestSelected.Remove(this, &Self::ShowBoardingOnQuest);
}

bool LevelDigOnBoardingHandler::IsEnabled() {
    _isFinished = IsDone();
    return !_isFinished;
}

void LevelDigOnBoardingHandler::SetZoneShowing(bool state) { playerRoomMinePart->ZoneParentSetActive(state); }

// Whatever step was saved, a player who is through with the tutorial must be able to dig.
void LevelDigOnBoardingHandler::SetZoneActivity(int i) {
    // Step 1, kTakePickaxe, keeps the mine shut and step 2, kEnterMine, opens it; a finished
    // player passes at any step.
    playerRoomMinePart->SetZoneActivity(i > kTakePickaxe || IsDone());
}

void LevelDigOnBoardingHandler::OnIntroDone(bool state) {
    LoadData();
    // StartProcess returns before its own SetZoneActivity once the tutorial is done, so this call
    // is the one that opens the mine for a finished player.
    SetZoneActivity(index);
    if (index < kTakeMop && IsInFirstNightsCell()) {
        // A reload in the first night falls back to the evening: saved step 4, kDigAllNight,
        // becomes 1 and the pickaxe is offered again, while 0 stays 0.
        index = index <= kCollectMoney ? kCollectMoney : kTakePickaxe;
        StartProcess(index);
        SetZoneShowing(false);
        return;
    }

    // Past the first night, whatever was saved becomes step 5: an unfinished mopping or wages
    // step, 6 or 7, starts again from waiting for the mop.
    index = kTakeMop;
    StartProcess(index);
    boardingPickaxe->Hide(state);
    if (IsDone()) return;
    // AskToPressButton and LetDig normally add these two listeners, but this path skips both
    // steps.
    PlayerBrain::OnMiningStatusChanged.Add(this, &Self::OnMiningStatusChanged);
    mopZone->onAvailable.Add(this, &Self::OnMopQuest);
}

void LevelDigOnBoardingHandler::StartProcess(int i) {
    if (IsDone()) {
        _isFinished = true;
        OnTutorialDoneEvent->Raise();
        boardingPickaxe->Hide(false);
        TryInvokeEvent();
        return;
    }

    _isHandActive = true;
    SetZoneActivity(i);
    switch (i) {
        case kCollectMoney: return AskToCollectMoney();
        case kTakePickaxe: return AskToTakePickaxe();
        case kEnterMine: return AskToEnterMine();
        case kPressButton: return AskToPressButton();
        case kDigAllNight: return LetDig();
        case kTakeMop: return AwaitMop();
        case kMopFloor: return LetMop();
        case kCollectWages: return AskToCollectWages();
    }
}

void LevelDigOnBoardingHandler::OnTutorialFinished() {
    OnTutorialDoneEvent->Raise();
    StopGuiding();
    SetZoneShowing(true);
    OnboardingBaseHandler::OnTutorialFinished();
}

void LevelDigOnBoardingHandler::EditorSkip() {
    OnTutorialDoneEvent->Raise();
    TryInvokeEvent();
    OnShowBoardingButtonEvent->Raise();
    // Saved before SetZoneActivity below, so IsDone opens the mine whatever step index holds.
    PersistManager::Instance()->SetIsDigOnBoardingDone(true);
    StopGuiding();
    SetZoneActivity(index);
}

void LevelDigOnBoardingHandler::StopGuiding() {
    // _isFinished stops the button's click action, which UnSub does not remove, and _isHandActive
    // stops the reminder in OnFrame.
    _isFinished = _isHandActive = true;
    UnSub();
    DismissHand();
    RemoveArrows();
}

// Drops this object's handlers from the listed events, whichever step added them, so callers need
// not know the current step. An event that a new step subscribes to belongs in the list as well,
// or its handler outlives StopGuiding.
void LevelDigOnBoardingHandler::UnSub() {
    engine::EventBase* const events[] = {
        &IntroSceneManager::OnIntroEnd,
        &PrisonLevelController::onRestartClicked,
        &PrisonLevelController::onRestart,
        &PrisonLevelController::OnGuardAlmostCaughtPlayer,
        &PrisonLevelController::OnGuardAlmostCaughtPlayerEnd,
        &PlayerBrain::OnMiningStatusChanged,
        &PlayerBrain::OnRoomTypeChanged,
        &DayCycleManager::onDayChanged,
        &MiningCountdownController::OnCountdownStarted,
        &mopZone->onAvailable,
        &MopZone::OnMopStateChanged,
        &QuestController::OnDailyQuestsCompleted,
        &playerRoomMinePart->onEnter,
        &currencySpawner->OnMoneyCollected,
        &mopCurrencySpawner->OnMoneyCollected,
        &boardingPickaxe->OnPickup,
    };
    for (engine::EventBase* event : events) event->RemoveAll(this);
}

// The evening.

void LevelDigOnBoardingHandler::AskToCollectMoney() {
    boardingMoneyShowGroup.StartOnboarding();
    currencySpawner->TryInit();
    currencySpawner->StartWithMoney(moneyAmount, moneyValue);
    currencySpawner->OnMoneyCollected.Add(this, &Self::OnBoardingMoneyCollected);
}

void LevelDigOnBoardingHandler::OnBoardingMoneyCollected() {
    currencySpawner->OnMoneyCollected.Remove(this, &Self::OnBoardingMoneyCollected);
    TriggerNextTutorial();
}

void LevelDigOnBoardingHandler::AskToTakePickaxe() {
    boardingPickaxe->Show();
    boardingPickaxeShowGroup.StartOnboarding();
    boardingPickaxe->OnPickup.Add(this, &Self::OnPickupAxe);
}

void LevelDigOnBoardingHandler::OnPickupAxe() {
    TriggerNextTutorial();
    boardingPickaxe->OnPickup.Remove(this, &Self::OnPickupAxe);
}

void LevelDigOnBoardingHandler::AskToEnterMine() {
    boardingMineShowGroup.StartOnboarding();
    SetZoneShowing(true);
    playerRoomMinePart->onEnter.Add(this, &Self::OnEnterBoardingMine);
}

void LevelDigOnBoardingHandler::OnEnterBoardingMine() {
    playerRoomMinePart->onEnter.Remove(this, &Self::OnEnterBoardingMine);
    SetZoneShowing(false);
    TriggerNextTutorialWithoutArrows();
}

// The night.

void LevelDigOnBoardingHandler::AskToPressButton() {
    RemoveArrows();
    // Completing this mask moves on to LetDig; the reminder in OnFrame uses the same masks with no
    // callback, so it does not advance the tutorial.
    MaskUIOnboarding::Instance()->StartTutorial(
        onBoardingMasks, 1, 0, {}, [this] { TriggerNextTutorial(); }, {}, false);
    mineButton->AddOnClickAction(this, [this] { OnHandRemoved(); });
    PlayerBrain::OnMiningStatusChanged.Add(this, &Self::OnMiningStatusChanged);
    MiningCountdownController::OnCountdownStarted.Add(this, &Self::OnCountdownStarted);
}

// These listeners cover the rest of the night: the countdown sends the player home, a restart
// points back to the mine, and the change of day moves on to the mop. The mop zone is listened to
// already, so its opening is not missed.
void LevelDigOnBoardingHandler::LetDig() {
    PrisonLevelController::onRestart.Add(this, &Self::OnRestart);
    MiningCountdownController::OnCountdownStarted.Add(this, &Self::ShowPlayerToCellTunnel);
    DayCycleManager::onDayChanged.Add(this, &Self::GivePlayerDailyGuest);
    mopZone->onAvailable.Add(this, &Self::OnMopQuest);
    _isHandActive = false;
}

// The hand comes back when the dig button has been left alone for a while.
void LevelDigOnBoardingHandler::OnFrame() {
    if (!_canShowHand || _isHandActive || IsDone()) return;
    // The count runs only while the reminder is allowed. With frames of 0.5 seconds, the fourth
    // brings it to 2, which is not yet enough, and the fifth, at 2.5, shows the hand.
    _activeHandCounter += engine::Time::Delta();
    if (_activeHandCounter <= kHandReminderDelay) return;
    // Set before the check below, so a mask already on screen uses up this reminder; the next
    // press on the button allows another.
    _isHandActive = true;
    // A second reminder would queue behind the first and outlast the dismissal.
    if (MaskUIOnboarding::IsShowing()) return;
    MaskUIOnboarding::Instance()->StartTutorial(onBoardingMasks, 1, 0.01f, {}, {}, {}, true);
}

void LevelDigOnBoardingHandler::OnHandRemoved() {
    if (_isFinished) return;
    DayCycleManager::Instance()->StartMiningTime(false);
    _activeHandCounter = 0;
    _isHandActive = false;
}

void LevelDigOnBoardingHandler::OnMiningStatusChanged(bool state) {
    // While mining, the reminder may run; once mining stops, both flags block it and whatever was
    // shown is cleared.
    _isHandActive = !state;
    _canShowHand = state;
    if (state) return;
    DismissHand();
    RemoveArrows();
}

void LevelDigOnBoardingHandler::OnCountdownStarted() {
    _canShowHand = false;
    DismissHand();
}

void LevelDigOnBoardingHandler::ShowPlayerToCellTunnel() {
    SetZoneShowing(false);
    // A player already at the ladder is past the tunnel, so that arrow is skipped. Otherwise the
    // first change the guider reports is an arrival, as hasPlayer was false, and it switches to
    // the ladder.
    if (guider->hasPlayer) {
        ShowPlayerToCellLadder();
    } else {
        boardingTunnelShowGroup.StartOnboarding();
        guider->OnPlayerStateChanged.Add(this, &Self::ShowPlayerToCellLadder);
    }
    MiningCountdownController::OnCountdownStarted.Remove(this, &Self::ShowPlayerToCellTunnel);
}

void LevelDigOnBoardingHandler::ShowPlayerToCellLadder() {
    boardingLadderShowGroup.StartOnboarding();
    guider->OnPlayerStateChanged.Remove(this, &Self::ShowPlayerToCellLadder);
    PrisonLevelController::OnGuardAlmostCaughtPlayerEnd.Add(this, &Self::OnAlmostCaught);
    PrisonLevelController::OnGuardAlmostCaughtPlayer.Add(this, &Self::OnAlmostCaughtStart);
}

void LevelDigOnBoardingHandler::OnAlmostCaughtStart() {
    DelayedCall(this, 0.25f, [this] { SetZoneShowing(false); });
    PrisonLevelController::OnGuardAlmostCaughtPlayer.Remove(this, &Self::OnAlmostCaughtStart);
}

void LevelDigOnBoardingHandler::OnAlmostCaught() {
    StartRoutine(TryShowMineOnboarding());
    PrisonLevelController::OnGuardAlmostCaughtPlayerEnd.Remove(this, &Self::OnAlmostCaught);
}

engine::Routine LevelDigOnBoardingHandler::TryShowMineOnboarding() {
    co_await engine::Seconds(0.5f);
    const PersistManager& record = *PersistManager::Instance();
    // Checked after the half-second wait, so the answer reflects the state then: with a quest
    // available, or with day come or coming, the mine is not offered.
    if (QuestController::GetAvailableQuest() || record.IsGonnaBeDay() || !record.IsNight()) co_return;
    SetZoneShowing(true);
    boardingMineShowGroup.StartOnboarding();
    playerRoomMinePart->onEnter.Add(this, &Self::OnEnterMineAgain);
}

void LevelDigOnBoardingHandler::OnRestartClicked() {
    _isHandActive = true;
    RemoveArrows();
    DismissHand();
}

void LevelDigOnBoardingHandler::OnRestart() {
    RemoveArrows();
    DelayedCall(this, 0.5f, [this] { boardingMineShowGroup.StartOnboarding(); });
    // A restart puts an end to the walk home, so the guider must no longer bring up the ladder
    // arrow.
    guider->OnPlayerStateChanged.Remove(this, &Self::ShowPlayerToCellLadder);
    playerRoomMinePart->onEnter.Add(this, &Self::OnEnterMineAgain);
    PrisonLevelController::onRestart.Remove(this, &Self::OnRestart);
}

void LevelDigOnBoardingHandler::OnEnterMineAgain() {
    playerRoomMinePart->onEnter.Remove(this, &Self::OnEnterMineAgain);
    RemoveArrows();
}

void LevelDigOnBoardingHandler::GivePlayerDailyGuest() {
    TriggerNextTutorial();
    DayCycleManager::onDayChanged.Remove(this, &Self::GivePlayerDailyGuest);
}

// The day.

void LevelDigOnBoardingHandler::AwaitMop() {
    // The night can end before these have fired, and a late one would draw the player back to the
    // mine or the ladder.
    guider->OnPlayerStateChanged.Remove(this, &Self::ShowPlayerToCellLadder);
    PrisonLevelController::onRestart.Remove(this, &Self::OnRestart);
    MiningCountdownController::OnCountdownStarted.Remove(this, &Self::ShowPlayerToCellTunnel);
    SetZoneShowing(false);
}

void LevelDigOnBoardingHandler::OnMopQuest() {
    ShowWithCamera(boardingMopShowGroup);
    MopZone::OnMopStateChanged.Add(this, &Self::OnTakeMop);
    mopZone->onAvailable.Remove(this, &Self::OnMopQuest);
}

void LevelDigOnBoardingHandler::OnTakeMop() {
    TriggerNextTutorial();
    MopZone::OnMopStateChanged.Remove(this, &Self::OnTakeMop);
}

void LevelDigOnBoardingHandler::LetMop() {
    RemoveArrows();
    QuestController::OnDailyQuestsCompleted.Add(this, &Self::OnMopFinished);
}

void LevelDigOnBoardingHandler::OnMopFinished() {
    QuestController::OnDailyQuestsCompleted.Remove(this, &Self::OnMopFinished);
    // Kept shut during the short wait, so the wages cannot be picked up before AskToCollectWages
    // listens for them.
    mopCurrencySpawner->SetTrigger(false);
    DelayedCall(this, 0.2f, [this] {
        // Read once, because both branches below must agree. With no wages, index goes from 6 to 7
        // here and TriggerNextTutorial moves past 7, so AskToCollectWages does not run and
        // OnMopMoneyCollected is called directly.
        const bool hasWages = mopCurrencySpawner->WillHaveCurrency();
        if (!hasWages) IncreaseIndex();
        TriggerNextTutorial();
        if (!hasWages) {
            // The step that would open the pile again is skipped, and later days pay onto it too.
            mopCurrencySpawner->SetTrigger(true);
            OnMopMoneyCollected();
        }
        // Comes after the next step has started: StartProcess would refuse kCollectWages if the
        // done flag were already saved.
        ExecuteDoneTasks();
    });
}

void LevelDigOnBoardingHandler::ExecuteDoneTasks() {
    SetZoneShowing(true);
    PersistManager::Instance()->SetIsDigOnBoardingDone(true);
    DismissHand();
    SendEvent();
}

void LevelDigOnBoardingHandler::AskToCollectWages() {
    // Going home is the other way to finish: whichever comes first, the pile or the room,
    // unsubscribes the other.
    PlayerBrain::OnRoomTypeChanged.Add(this, &Self::OnRoomTypeChanged);
    ShowWithCamera(boardingMopMoneyShowGroup);
    mopCurrencySpawner->SetTrigger(true);
    // An empty pile would have no collection to report, so it counts as collected at once.
    if (!mopCurrencySpawner->WillHaveCurrency()) return OnMopMoneyCollected();
    mopCurrencySpawner->OnMoneyCollected.Add(this, &Self::OnMopMoneyCollected);
}

void LevelDigOnBoardingHandler::OnMopMoneyCollected() {
    PlayerBrain::OnRoomTypeChanged.Remove(this, &Self::OnRoomTypeChanged);
    // The last step is the first cell's mine, to which a player who has won another cell never returns.
    if (HasMovedOn()) {
        OnShowBoardingButtonEvent->Raise();
        return OnTutorialFinished();
    }
    playerRoomMinePart->onEnter.Add(this, &Self::OnTutorialFinished);
    ShowWithCamera(boardingRoomShowGroup);
    PlayerBrain::OnMiningStatusChanged.Remove(this, &Self::OnMiningStatusChanged);
    DismissHand();
    OnShowBoardingButtonEvent->Raise();
    mopCurrencySpawner->OnMoneyCollected.Remove(this, &Self::OnMopMoneyCollected);
}

// A player who goes home without the wages gets them all the same.
void LevelDigOnBoardingHandler::OnRoomTypeChanged(RoomPartType rt) {
    if (rt != RoomPartType::Room) return;
    PlayerBrain::OnRoomTypeChanged.Remove(this, &Self::OnRoomTypeChanged);
    // Removed before CollectAllItems, so that a collection it reports does not start the walk to
    // the mine as well.
    mopCurrencySpawner->OnMoneyCollected.Remove(this, &Self::OnMopMoneyCollected);
    mopCurrencySpawner->CollectAllItems(mopCurrencySpawner->GetTransform());
    DismissHand();
    OnShowBoardingButtonEvent->Raise();
    OnTutorialFinished();
}

// The work rooms.

void LevelDigOnBoardingHandler::ShowBoardingOnQuest(const QuestData& data) {
    // Copied out, since the delayed call runs a second later and must not rely on data still being
    // there.
    const QuestType type = data.questType;
    const engine::Ref<engine::Transform> area = UnvisitedArea(type);
    // Ironing shares the laundry's point but gets no arrow on selection; ShowAreasWithArrow still
    // gives it one.
    if (!area || type == QuestType::IronClothes) return;
    DelayedCall(this, 1, [this, type, area] {
        SetArrowActivity(QuestController::Instance()->GetQuestData(type)->id);
        PointWorldArrowAt(area);
    });
}

void LevelDigOnBoardingHandler::ShowAreasWithArrow(QuestType type) {
    if (const engine::Ref<engine::Transform> area = UnvisitedArea(type)) PointWorldArrowAt(area);
    if (type == QuestType::Mop && !IsDone()) PointWorldArrowAt(mopZone->GetTransform());
}

engine::Ref<engine::Transform> LevelDigOnBoardingHandler::UnvisitedArea(QuestType type) const {
    // Values outside None to Gym are rejected. A valid type that has no area here, or whose room's
    // tutorial is done, gives an empty reference, which callers take as no arrow.
    if (type < QuestType::None || type > QuestType::Gym) throw std::out_of_range("there is no such type of quest");
    const PersistManager& record = *PersistManager::Instance();
    const bool isLaundry = type == QuestType::WashClothes || type == QuestType::IronClothes;
    if (isLaundry && !record.IsLaundryOnBoardingDone()) return laundryAreaPoint;
    if (type == QuestType::Food && !record.IsFoodOnBoardingDone()) return foodAreaPoint;
    return {};
}

}  // namespace game
