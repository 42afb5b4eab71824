/*
 * Counts the night down and switches the saved state between night and day. SetDay switches at
 * once, while StartDayRoutine announces the change, waits and then applies it. Leaving the mine
 * during the final countdown, or the end of that countdown, raises the day count and brings the
 * day. The announcement flags, the remaining seconds and the day count live in PersistManager, so
 * Init and the first UpdateCountdown can settle what an earlier session left open.
 */
#include "prison/day_cycle/day_cycle_manager.h"

#include <cmath>

#include "digging/blocks/block.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "digging/mining/power_up_popup.h"
#include "engine/engine.h"
#include "foundation/analytics/event_id.h"
#include "foundation/analytics/unique_event_manager.h"
#include "foundation/levels/level_extensions.h"
#include "foundation/levels/level_references.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/scenes/screen_fader.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "presentation/audio/sound_manager.h"
#include "prison/day_cycle/day_helper.h"
#include "prison/player/player_brain.h"
#include "quests/core/quest_controller.h"

namespace game {
namespace {

constexpr float kTutorialCountdown = 10;
/// Added to the tutorial's countdown when it is saved, so that the night can be taken up again.
constexpr int kTutorialGrace = 5;
/// How long the guard looks into the cell before day comes.
constexpr float kDawnDelay = 5;
constexpr float kSwitchDelayInside = 0.2f;
constexpr float kSwitchDelayOutside = 1;
constexpr float kBlinkDuration = 1;

PersistManager& Persist() { return *PersistManager::Instance(); }
int RoundUp(float seconds) { return static_cast<int>(std::ceil(seconds)); }

bool IsPlayerInside() {
    const auto player = LevelReferences::Instance()->playerBrain;
    // A missing player counts as outside.
    return player && player->PlayerRoomState() != RoomPartType::Outside;
}

}  // namespace

void DayCycleManager::OnEnable() {
    PlayerBrain::OnMiningStatusChanged.Add(this, &DayCycleManager::OnMiningStatusChanged);
    PowerUpPopup::OnPowerUpStateChanged.Add(this, &DayCycleManager::StartMiningTime);
    MineController::onCountdownChanged.Add(this, &DayCycleManager::UpdateCountdown);
    engine::Scenes::OnLoaded().Add(this, &DayCycleManager::OnSceneLoaded);
    Block::onBlockDestroyed.Add(this, &DayCycleManager::SaveNightTimeOnProgress);
    QuestController::onQuestSelected.Add(this, &DayCycleManager::OnQuestSelected);
}

void DayCycleManager::OnDisable() {
    PlayerBrain::OnMiningStatusChanged.RemoveAll(this);
    PowerUpPopup::OnPowerUpStateChanged.RemoveAll(this);
    MineController::onCountdownChanged.RemoveAll(this);
    engine::Scenes::OnLoaded().RemoveAll(this);
    Block::onBlockDestroyed.RemoveAll(this);
    QuestController::onQuestSelected.RemoveAll(this);
}

void DayCycleManager::OnStart() {
    if (selfInit) Init();
}

void DayCycleManager::Init() {
    PersistManager& persist = Persist();
    if (!persist.IsDigOnBoardingDone()) {
        // Until onboarding is done, a total day count above 1 refills the saved night to its
        // configured length. Before that the tutorial's length is set only when nothing is saved,
        // so a night that was left halfway goes on from its saved seconds.
        if (DayHelper::TotalDayCount() > 1) {
            persist.SetNightTime(NightTime());
        } else if (persist.NightTime() == 0) {
            persist.SetNightTime(static_cast<int>(nightTimeOnTutorial));
        }
    }
    // Must come before the state is read below, since it turns the saved night into day.
    if (persist.IsGonnaBeDay()) FinishAnnouncedDay();

    // A nightfall that was announced but not carried out is announced again from the start.
    if (!persist.IsIntroCutSceneDone() || persist.IsGonnaBeNight()) {
        StartDayRoutine(false, true, kDefaultDuration);
        return;
    }
    // Without a blink FinishSwitch does not run, so the event and the theme follow here. Its
    // refill of the saved night time is left out, which keeps the seconds of a night under way.
    SetDay(!persist.IsNight(), false, true);
    InvokeDayChanged(!persist.IsNight());
    PlayTheme();
}

// The game was left between the day's announcement, which counted it, and its dawn.
void DayCycleManager::FinishAnnouncedDay() {
    PersistManager& persist = Persist();
    persist.SaveMultipleData([&] {
        persist.SetIsGonnaBeDay(false);
        persist.SetIsNight(false);
        persist.SetNightTime(RoundUp(NightDuration()));
    });
}

void DayCycleManager::OnSceneLoaded(engine::Scene&, engine::LoadMode mode) {
    if (mode == engine::LoadMode::Single && Persist().IsIntroCutSceneDone() && Persist().IsGonnaBeNight()) {
        QuestController::OnDailyQuestsAlreadyCompleted.Raise();
    }
}

// Day and night.

void DayCycleManager::SetDay(bool day, bool doBlink, bool onload) {
    // Reads nightCountdownStarted to tell listeners that a countdown is over, so the flag may be
    // cleared only afterwards.
    ChangeTimerState(day);
    SetNightTime(onload);
    nightCountdownStarted = false;
    onDayGonnaChange.Raise(day);
    SaveDayData(day);
    if (!doBlink) return;

    // The manager may be gone when the blink calls back, hence the checked reference. The state is
    // read at that moment instead of being captured.
    SceneLoader::Instance()->screenFader->Blink(kBlinkDuration, [self = engine::Ref<DayCycleManager>(this)] {
        if (self) self->FinishSwitch(!Persist().IsNight());
    });
}

void DayCycleManager::StartDayRoutine(bool state, bool onload, float duration) {
    // While one switch is under way, further requests are dropped, whichever state they ask for.
    if (!_dayRoutine) _dayRoutine = StartRoutine(SetDayWithEase(state, onload, duration));
}

engine::Routine DayCycleManager::SetDayWithEase(bool day, bool onload, float duration) {
    onDayGonnaChange.Raise(day);
    // Saved before the wait, so that a game left during it can settle the change at its next Init.
    Persist().SetIsGonnaBeNight(!day);
    Persist().SetIsGonnaBeDay(day);

    // A negative duration has the delay chosen here: 0.2 seconds with the player in a room, 1
    // second outside.
    if (duration < 0) duration = IsPlayerInside() ? kSwitchDelayInside : kSwitchDelayOutside;
    co_await engine::Seconds(duration);

    // The timer is stopped for a new night too; it runs again when, for example, mining starts.
    ChangeTimerState(true);
    SetNightTime(onload);
    nightCountdownStarted = false;
    Persist().SetIsGonnaBeNight(false);
    Persist().SetIsGonnaBeDay(false);
    SaveDayData(day);
    FinishSwitch(day);
}

void DayCycleManager::FinishSwitch(bool day) {
    Persist().SetNightTime(RoundUp(NightDuration()));
    InvokeDayChanged(day);
    PlayTheme();
}

void DayCycleManager::SaveDayData(bool day) {
    Persist().SetIsNight(!day);
    const float dayCount = static_cast<float>(DayHelper::TotalDayCount());
    dayInvoker->SetActiveState(day, dayCount);
    nightInvoker->SetActiveState(!day, dayCount);
    dayOrNightInvoker->SetActiveState(true, dayCount);
}

void DayCycleManager::InvokeDayChanged(bool isDay) {
    onDayChanged.Raise(isDay);
    const int count = Persist().DayCount();
    // At dawn the count has already been raised: with a count of 3, night 2 is complete and day 3
    // is shown. At nightfall with the same count, day 3 is complete and night 3 is shown.
    SendEvent(true, isDay ? count - 1 : count);
    SendEvent(false, count);
}

void DayCycleManager::SendEvent(bool isComplete, int count) {
    // The second prison's counter starts at 0, but its events count from 1 too.
    const bool isSecond = LevelExtensions::IsUnlocked(SceneType::Dig2);
    const int number = count + (isSecond ? 1 : 0);
    // At the first day the completed night would have number 0, so no event is sent for it.
    if (number < 1) return;

    // A day is complete once it is night and is shown once it is not, so IsNight must be saved
    // before the events are sent.
    const bool namesDay = isComplete == Persist().IsNight();
    const std::string index = fmt::format("{}{}", namesDay ? 'd' : 'n', number);
    const char* half = namesDay ? EventId::Day : EventId::Night;
    const char* action = isComplete ? EventId::Complete : EventId::Show;
    const std::string block = EventId::Block();

    std::string id = EventId::GenerateOneTimeEventId(index, half, action);
    if (isSecond) id = EventId::CombineWithSeparatorBase(block, id);
    UniqueEventManager::Instance()->TrySendUniqueEvent(id, block, index, half, EventId::Time, action, true);
}

void DayCycleManager::PlayTheme() const {
    if (!themeDisabled) SoundManager::Instance()->PlayDayCycleTheme();
}

void DayCycleManager::ClickDayState(bool state) {
    // Goes on only for a change: day is accepted at night, and night by day.
    if (state != Persist().IsNight()) return;
    if (state) IncreaseDayCount();
    StartDayRoutine(state, false, kDefaultDuration);
}

void DayCycleManager::IncreaseDayWithDelay() {
    StartDayRoutine(true, false, kDefaultDuration);
    IncreaseDayCount();
}

void DayCycleManager::IncreaseDayCount() { Persist().SetDayCount(Persist().DayCount() + 1); }

void DayCycleManager::OnEnterRoom() {
    // Saves the night's state early, during the wait of an announced nightfall. The announcement
    // flag stays set and onDayChanged is left to the routine.
    if (!Persist().IsGonnaBeNight()) return;
    ChangeTimerState(true);
    SetNightCounter(static_cast<float>(NightTime()), true);
    SaveDayData(false);
}

// The night's timer.

int DayCycleManager::NightTime() const { return RemoteManager::Config().nightDuration; }

float DayCycleManager::NightDuration() const {
    return Persist().IsDigOnBoardingDone() ? static_cast<float>(NightTime()) : nightTimeOnTutorial;
}

bool DayCycleManager::IsFinalCountdownDue() const {
    // True from the moment the counter is down to the length of the final countdown until that
    // countdown is marked as started.
    return currentNightCounter <= _currentCountDown && !nightCountdownStarted;
}

void DayCycleManager::OnFrame() {
    if (_timeStopped || _roomTypeDisabled || !timerListener->IsStateActive() || PowerUpPopup::IsShowing()) return;
    SetNightCounter(currentNightCounter - engine::Time::Delta(), false);
    // This does not stop the timer. With a countdown of 30, it raises setNightTimeCountdownState
    // with true once the counter is at 30 or less, and again on later frames while
    // nightCountdownStarted is unset.
    if (IsFinalCountdownDue()) ChangeTimerState(false);
}

void DayCycleManager::ChangeTimerState(bool state) {
    // Stopping reports false only if a countdown had started, and running reports true only if one
    // is due.
    if (state ? nightCountdownStarted : IsFinalCountdownDue()) setNightTimeCountdownState.Raise(!state);
    _timeStopped = state;
}

void DayCycleManager::SetNightCounter(float value, bool tween) {
    currentNightCounter = value;
    onTimerUpdate.Raise(value, tween);
}

void DayCycleManager::SetNightTime(bool onload) {
    const float duration = std::trunc(NightDuration());
    OnNightTimeChanged.Raise(duration);
    // On load the night goes on from its saved seconds; otherwise it starts at full length.
    const float counter = onload ? static_cast<float>(Persist().NightTime()) : duration;
    SetNightCounter(counter, true);
    Persist().SetNightTime(RoundUp(counter));
}

void DayCycleManager::SetDayTimer(int value) { currentNightCounter = static_cast<float>(value); }

void DayCycleManager::StartMiningTime(bool state) {
    // Only the closing of the popup matters here, as OnFrame already pauses while it is showing.
    if (!state) _timeStopped = false;
}

void DayCycleManager::OnBuyTime(float extraTime) {
    ChangeTimerState(false);
    // The player ends up with at least the bought time: for 60 bought seconds, a counter at 20
    // becomes 60 and one at 100 becomes 160.
    SetNightCounter(currentNightCounter < extraTime ? extraTime : currentNightCounter + extraTime, false);
}

void DayCycleManager::UpdateCountdown(float value) {
    PersistManager& persist = Persist();
    // Kept even during onboarding, when the fixed tutorial countdown is used, so that
    // OnBoardingDone can switch to it.
    _savedCountdown = value;
    _currentCountDown = persist.IsDigOnBoardingDone() ? value : kTutorialCountdown;

    // The flag is set by the first call whatever follows, because only that call can meet a night
    // from an earlier session. Later changes of the countdown must not end a night in play.
    if (std::exchange(_checkedForSavedTime, true) || !persist.IsIntroCutSceneDone()) return;
    // A night that was left in its final countdown is over. An announced day has been counted already.
    if (!persist.IsNight() || persist.IsGonnaBeDay()) return;
    // With a countdown of 30, a night saved at 45 seconds goes on, and one saved at 20 is over and
    // counts as a new day.
    if (_currentCountDown <= static_cast<float>(persist.NightTime())) return;

    persist.SetNightTime(static_cast<int>(NightDuration()));
    IncreaseDayCount();
    SetDay(true, false, false);
    InvokeDayChanged(!persist.IsNight());
}

void DayCycleManager::OnBoardingDone() {
    // Zero means that no countdown has arrived yet, so the current value stays.
    if (_savedCountdown != 0) _currentCountDown = _savedCountdown;
}

void DayCycleManager::OnFocus(bool hasFocus) {
    if (!hasFocus) SaveNightTimeOnProgress();
}

void DayCycleManager::SaveNightTimeOnProgress() {
    const bool isTutorialsEnd = !Persist().IsDigOnBoardingDone() && nightCountdownStarted;
    // In the tutorial's final countdown 10 + 5 = 15 is saved instead of the seconds left. That is
    // above the 10 which UpdateCountdown compares it with, so the next start resumes the night
    // instead of ending it.
    Persist().SetNightTime(isTutorialsEnd ? static_cast<int>(_currentCountDown) + kTutorialGrace
                                          : static_cast<int>(currentNightCounter));
}

// The two ends of a night.

void DayCycleManager::OnMiningStatusChanged(bool state) {
    _timeStopped = !state;
    // Stepping on and off the mine while the day is on its way must not count that day again.
    if (state || !nightCountdownStarted || _dayRoutine) return;
    // Counted before the routine announces the day, so a game left during the five seconds of
    // waiting need not count it again.
    IncreaseDayCount();
    StartDayRoutine(true, false, kDawnDelay);
}

void DayCycleManager::FinishTimer() {
    // Stops the timer and reports that the countdown has run out; counting the day and switching
    // to it is the work of OnNightCountdownEnd.
    _timeStopped = true;
    nightCountdownFinishInvoker->SetActiveState(true);
    PrisonLevelController::Instance()->CheckGuardByRoom();
    onNightCountdownEnd.Raise();
}

void DayCycleManager::OnNightCountdownEnd() {
    // Raised before the switch, because the events sent after the blink take the number of the
    // finished night from the new count.
    IncreaseDayCount();
    SetDay(true, true, false);
    nightCountdownFinishInvoker->SetActiveState(false);
}

void DayCycleManager::OnQuestSelected() { nightCountdownFinishInvoker->SetActiveState(false); }

}  // namespace game
