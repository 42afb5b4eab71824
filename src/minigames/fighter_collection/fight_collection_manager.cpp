/*
 * Decides whether the fight event exists, counts down to each outing and turns a finished fight
 * into a reward and saved progress. Scene starts and activity changes lead to Load, which restarts
 * the countdown; its end sends the group out. When the handler reports the fight finished, the
 * money is granted, the index moves on and Load runs again. The level is marked as collected once
 * the payment is reported, or at once if nothing is owed.
 */
#include "minigames/fighter_collection/fight_collection_manager.h"

#include <fmt/format.h>

#include "engine/data/enum_names.h"
#include "firstplay/tutorials/on_boarding_save_helper.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/states/state_listener_duo.h"
#include "foundation/timers/timer_element.h"
#include "minigames/fighter_collection/fight_collection_handler.h"
#include "minigames/fighter_collection/fight_collection_ui_handler.h"
#include "prison/day_cycle/day_cycle_manager.h"

namespace game {
namespace {

/// Long enough never to end while it is paused, which it is whenever this countdown is used.
constexpr float kIdleCountdown = 999;
// Seconds until the fighters come out after a call, in place of the level's own countdown.
constexpr float kCallCountdown = 0.5f;

}  // namespace

const FightCollectionData& FightCollectionManager::Data() { return RemoteManager::Config().fightCollectionData; }

std::string FightCollectionManager::LevelId(SceneType sceneType) {
    // For Dig2 this gives "Dig2_fight_collection_show". It is a save key, so changing the format
    // or renaming a scene type would make collected levels look new.
    return fmt::format("{}_fight_collection_show", engine::EnumName(sceneType));
}

void FightCollectionManager::DropKick(engine::Vector3 position) { fightCollectionHandler->DropKick(position); }

void FightCollectionManager::OnStart() {
    if (!Data().Enabled()) {
        RemoveSystem();
        return;
    }
    noFightListener->UnForceLoadActivity();
    if (noFightListener->IsStateActive()) {
        RemoveSystem();
        return;
    }

    SystemAvailable = true;
    // Tells OnDestroy whether there is anything to undo, since the early returns above destroy the
    // object before it has subscribed.
    _subscribed = true;
    SceneLoader::OnSceneStart.Add(this, &FightCollectionManager::OnSceneStart);
    DayCycleManager::onDayChanged.Add(this, &FightCollectionManager::OnDayChanged);
    OnFightCallClicked.Add(this, &FightCollectionManager::OnFightCall);
    taskActivityListener->onStateUpdated.Add(this, &FightCollectionManager::OnActivityUpdated);
    taskTimer->onTimerFinished.Add(this, &FightCollectionManager::OnCountdownFinished);
    fightCollectionHandler->onTaskFinished.Add(this, &FightCollectionManager::OnTaskFinished);
    FightCollectionUIHandler::OnRewardPaid.Add(this, &FightCollectionManager::OnRewardPaid);
    noFightListener->onStateUpdated.Add(this, &FightCollectionManager::OnNoFightUpdated);

    taskActivityListener->LoadRemoteData(Data().stateData);
    fightCollectionHandler->Init();
    uiHandler->Init();
}

void FightCollectionManager::OnDestroy() {
    if (_subscribed) {
        SceneLoader::OnSceneStart.Remove(this, &FightCollectionManager::OnSceneStart);
        DayCycleManager::onDayChanged.Remove(this, &FightCollectionManager::OnDayChanged);
        OnFightCallClicked.Remove(this, &FightCollectionManager::OnFightCall);
        FightCollectionUIHandler::OnRewardPaid.Remove(this, &FightCollectionManager::OnRewardPaid);
    }
    SystemAvailable = false;
}

void FightCollectionManager::RemoveSystem() {
    OnSystemRemoved.Raise();
    engine::Destroy(GetObject());
}

void FightCollectionManager::OnNoFightUpdated(bool state) {
    if (!state) return;
    // Unsubscribed first, so that a further change of the condition cannot run the removal twice.
    noFightListener->onStateUpdated.Remove(this, &FightCollectionManager::OnNoFightUpdated);
    fightCollectionHandler->CloseSystem();
    uiHandler->CloseSystem();
    RemoveSystem();
}

void FightCollectionManager::OnSceneStart(SceneType) {
    // A level that has had a collection starts at the second round, however many were fought. With
    // three rounds, wins take the index from 0 to 1, 2 and 3, where the last round repeats; on
    // return to the level it is 1 again.
    _index = OnBoardingSaveHelper::IsOnboardingSaved(LevelId(SceneLoader::CurrentSceneType())) ? 1 : 0;
    Load();
    // Comes after Load and without animation, so fighters still out from the previous level vanish
    // at once instead of walking back.
    fightCollectionHandler->SetState(false, false);
}

void FightCollectionManager::Load() {
    const FightCollectionLevelData* level = Data().GetData(engine::EnumName(SceneLoader::CurrentSceneType()));
    // Load also runs whenever the activity condition changes, so the countdown does not resume
    // where it was paused but starts again in full.
    taskTimer->SetIsPaused(!(level && taskActivityListener->IsStateActive()));
    if (level) {
        _fightTargetValue = level->GetValue(_index);
        taskTimer->StartTimer(_fightTargetValue.duration);
    } else {
        taskTimer->StartTimer(kIdleCountdown);
        // A level without a collection also calls back any group that is still out.
        fightCollectionHandler->SetState(false, true);
    }
}

void FightCollectionManager::OnCountdownFinished() { fightCollectionHandler->SetState(true, true); }

void FightCollectionManager::OnFightCall() { taskTimer->StartTimer(kCallCountdown); }

void FightCollectionManager::OnTaskFinished() {
    const SceneType level = SceneLoader::CurrentSceneType();
    // The money reaches the wallet a moment after the fight. Until it does the level is not marked, so that a quit
    // meanwhile offers the same collection again rather than losing its money. A reward that comes while another
    // is being paid is dropped, and is owed nothing.
    bool owed = false;
    if (const FightCollectionLevelData* data = Data().GetData(engine::EnumName(level))) {
        // Asked before the reward is raised, because the raise may itself start the payment and
        // IsEarning would then answer for this reward.
        owed = !uiHandler->IsEarning();
        OnRewardGranted.Raise(Data().GetMoneyWithMultiplier(data->GetValue(_index).money));
    }
    // Only after the money is worked out, so that the round just fought is the one paid, and
    // before Load, which picks the next round's countdown.
    ++_index;
    if (owed) {
        // The level is kept by value because the player may have moved to another scene by the
        // time the money arrives.
        _unpaidLevel = level;
    } else {
        OnBoardingSaveHelper::SaveOnboarding(LevelId(level));
    }
    Load();
}

void FightCollectionManager::OnRewardPaid() {
    // Payments that no collection is waiting for are ignored, and the reset below keeps one
    // collection from being saved twice.
    if (!_unpaidLevel) return;
    OnBoardingSaveHelper::SaveOnboarding(LevelId(*_unpaidLevel));
    _unpaidLevel.reset();
}

void FightCollectionManager::OnDayChanged(bool isDay) {
    if (!isDay) fightCollectionHandler->OnNight();
}

}  // namespace game
