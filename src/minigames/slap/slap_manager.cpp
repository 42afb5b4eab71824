/*
 * Answers the slap game's questions about league, rank and entry from the remote config and one
 * save record, and writes results back to that record. Until UpdateData runs, reads and writes go
 * to a detached record that SaveData does not store. OnStart switches to the player's record,
 * grows the opponents' points and saves. OnEnable ties the events of the fighters and screens to
 * the static functions, and OnFrame checks whether the join period is over.
 */
#include "minigames/slap/slap_manager.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/world/scene_object.h"
#include "foundation/remote/remote_manager.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/settings/game_settings.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_container_initializer.h"
#include "minigames/slap/slap_data.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fighter_container.h"
#include "minigames/slap/slap_match_end.h"

namespace game {
namespace {

// Chosen from the record's points at each call, so the league can differ before and after points
// are added.
const SlapLeagueData& CurrentLeague() {
    return SlapManager::RemoteData().leagueData.CurrentLeague(SlapManager::SlapSaveData().leaguePoint);
}

const SlapRemoteJoinData& JoinRules() { return SlapManager::RemoteData().remoteJoinData; }

}  // namespace

const RemoteSlapData& SlapManager::RemoteData() { return RemoteManager::Config().remoteSlapData; }
RemoteSlapData& SlapManager::MutableRemoteData() { return RemoteManager::Config().remoteSlapData; }
const SlapData& SlapManager::SettingsData() { return *GameSettings::Current()->customSettings.slapData; }

// Without a persist manager this falls back to the detached record. Don't hold the reference
// across UpdateData, which can change the record it should point to.
game::SlapSaveData& SlapManager::SlapSaveData() {
    if (_usesPlayerRecord && PersistManager::HasInstance()) return PersistManager::Instance()->SlapSaveData();
    return _detachedRecord;
}

void SlapManager::UpdateData() {
    _usesPlayerRecord = true;
    OnDataUpdated.Raise();
}

void SlapManager::SaveData() {
    // A detached record belongs to no player, so it must never overwrite the saved one.
    if (!_usesPlayerRecord) return;
    PersistManager::Instance()->SaveData();
}

// The tournament.

int SlapManager::GetCurrentLeagueRank() { return CurrentLeague().CurrentRank(SlapSaveData().leaguePoint); }

int SlapManager::GetCurrentRank() { return RemoteData().leagueData.GetCurrentRank(SlapSaveData().leaguePoint); }

bool SlapManager::CanClaimReward() {
    return !SlapSaveData().isRewardClaimed && GetCurrentRank() == RewardTargetRank && GetCurrentLeagueRank() == 1;
}

int SlapManager::GrowthSteps() {
    const int duration = RemoteData().leagueData.addPointMinuteDuration;
    // Zero or less turns growth off, and must not reach the division below.
    if (duration <= 0) return 0;
    const double minutes = (engine::DateTime::Now() - SlapSaveData().syncTime).TotalMinutes();
    const double steps = std::floor(minutes / duration);
    // With a step of 30 minutes, 95 minutes give 3.17, so 3 steps. A clock behind syncTime gives a
    // negative number, raised to 0. The clamp comes before the cast because a double outside the
    // range of int has no defined conversion.
    return static_cast<int>(std::clamp(steps, 0.0, static_cast<double>(INT_MAX)));
}

void SlapManager::LoadLeaguePointData() {
    // Returns before touching the remote data, so without growth the opponents keep the points
    // they have.
    if (RemoteData().leagueData.addPointMinuteDuration <= 0) return;
    MutableRemoteData().leagueData.GrowLeaguePoints(GrowthSteps());
}

// Entry.

bool SlapManager::IsSlapLevelReady() {
    const game::SlapSaveData& record = SlapSaveData();
    // Any one of the four opens the ring. The count tested here is joinData's, while the length of
    // the wait goes by dailyJoinData's.
    return record.joinData.count == 0 || record.entryTicketCount > 0 || IsWaitDurationReady() || IAPJoinReady();
}

bool SlapManager::IsWaitDurationReady() { return SlapSaveData().MinutesFromLastJoin() >= CurrentWaitDuration(); }

int SlapManager::CurrentWaitDuration() { return CurrentLeague().GetWaitDuration(SlapSaveData().dailyJoinData.count); }

engine::DateTime SlapManager::RemainingDateTime() {
    return SlapSaveData().joinData.time.AddMinutes(CurrentWaitDuration());
}

float SlapManager::RemainingDateTimeRatio() {
    if (IsSlapLevelReady()) return 1;
    const engine::DateTime start = SlapSaveData().joinData.time;
    const auto total = static_cast<float>((RemainingDateTime() - start).TotalSeconds());
    // A league may set no wait at all; this keeps the division below from a zero total.
    if (total <= 0) return 1;
    const auto elapsed = static_cast<float>((engine::DateTime::Now() - start).TotalSeconds());
    // Five minutes into a wait of 20 give 300 / 1200 = 0.25. The clamp covers a clock set back to
    // before the start.
    return std::clamp(elapsed / total, 0.0f, 1.0f);
}

bool SlapManager::IAPJoinReady() { return SlapSaveData().IsIAPReady(JoinRules().iapEnergyDuration); }

std::string SlapManager::GetRemainingIAPTime() {
    const engine::TimeSpan left = engine::TimeSpan::FromMinutes(JoinRules().iapEnergyDuration) -
                                  (engine::DateTime::Now() - SlapSaveData().iapClaimTime);
    // A pass of 60 minutes claimed 45 minutes ago leaves 00:15:00; one that has run out shows
    // zeros instead of a negative time.
    if (left <= engine::TimeSpan()) return "00:00:00";
    return left.Format("hh\\:mm\\:ss");
}

void SlapManager::TryResetJoinCount() {
    // This runs on every frame, so it saves only when the record reports a reset.
    if (SlapSaveData().TryResetJoinData(JoinRules().resetMinute)) SaveData();
}

// Results.

void SlapManager::PlayerMatchEnd(bool isPlayerWon) {
    // Done for a win and a loss alike, and before either path saves, so that it is stored together
    // with the result. A win saves inside AddLeaguePoint.
    SlapSaveData().RemoveEntryTicket();
    if (isPlayerWon) return AddLeaguePoint();
    SaveData();
}

void SlapManager::AddLeaguePoint() { AddLeaguePoint(CurrentLeague().matchWinPoint); }

void SlapManager::AddLeaguePoint(int value) {
    game::SlapSaveData& record = SlapSaveData();
    // Has to be read before the points change. If 10 points lift the player from 40 to 50 past a
    // rival at 45, previousRank keeps the place behind him and rank gets the one ahead; the board
    // plays its swap when the two differ.
    record.previousRank = GetCurrentLeagueRank();
    ++record.winCount;
    record.leaguePoint += value;
    // The league is chosen again for the new points, so this may be the rank in the next one.
    record.rank = GetCurrentLeagueRank();
    SaveData();
}

void SlapManager::RemoveReward() {
    SlapSaveData().isRewardClaimed = false;
    SaveData();
}

void SlapManager::OnRewardClaimed() {
    SlapSaveData().isRewardClaimed = true;
    SaveData();
}

void SlapManager::OnEnergyClaimed(const std::string& type) {
    game::SlapSaveData& record = SlapSaveData();
    ++record.entryTicketCount;
    // A further claim moves the start to now, so the time left begins again instead of adding up.
    if (type == "time") record.iapClaimTime = engine::DateTime::Now();
    SaveData();
}

// Moving between levels.

void SlapManager::LoadRelatedLevel() {
    SceneLoader::Instance()->LoadCustomScene(SceneLoader::LoadMode::Single, SceneLoader::LastSceneType(), 0, false);
}

void SlapManager::OnReadyClicked() {
    // From inside the ring the level left behind would become the ring itself, and every exit would lead back in.
    if (SceneLoader::CurrentSceneType() == SceneType::Slap) {
        engine::Log::Warning("Ready is ignored in the slap ring: the player is in it already");
        return;
    }
    SceneLoader::Instance()->LoadLevelSlap(SceneLoader::LoadMode::Single);
}

void SlapManager::OnSlapContinueClicked() {
    // While the pass runs, the next fight starts in the ring through a reset, with no level
    // loaded; otherwise the player leaves.
    if (IAPJoinReady()) return SlapContainerInitializer::InvokeResetCalled();
    LoadRelatedLevel();
}

std::string SlapManager::LogString() const {
    // The game's logs write their flags as True and False.
    const auto text = [](bool value) { return value ? "True" : "False"; };
    const game::SlapSaveData& record = SlapSaveData();
    return fmt::format("IsReady:{} Join count:{} EntryTicketCount:{} IsWaitDurationReady:{} IAPJoinReady:{}",
                       text(IsSlapLevelReady()), record.joinData.count, record.entryTicketCount,
                       text(IsWaitDurationReady()), text(IAPJoinReady()));
}

// Life.

void SlapManager::OnEnable() {
    // The handlers are static, but each is added under this object so that OnDisable can remove
    // it. An event added here needs its RemoveAll there.
    SlapFighterContainer::OnPlayerMatchEnd.Add(this, &SlapManager::PlayerMatchEnd);
    SlapWinContinueButton::OnSlapContinueClicked.Add(this, &SlapManager::OnSlapContinueClicked);
    SlapReadyButton::OnReadyClicked.Add(this, &SlapManager::OnReadyClicked);
    SlapUIUtilsContainer::OnEnergyClaimed.Add(this, &SlapManager::OnEnergyClaimed);
    SlapLevelExitButton::OnExitButtonClicked.Add(this, &SlapManager::OnExitButtonClicked);
    SlapRewardPanel::OnRewardClaimed.Add(this, &SlapManager::OnRewardClaimed);
    SlapRewardPanel::OnRewardClaimShowed.Add(this, &SlapManager::OnRewardClaimShowed);
    OnEarnLeaguePoint.Add(this, &SlapManager::EarnLeaguePoint);
    OnRemoveReward.Add(this, &SlapManager::RemoveReward);
}

void SlapManager::OnDisable() {
    SlapFighterContainer::OnPlayerMatchEnd.RemoveAll(this);
    SlapWinContinueButton::OnSlapContinueClicked.RemoveAll(this);
    SlapReadyButton::OnReadyClicked.RemoveAll(this);
    SlapUIUtilsContainer::OnEnergyClaimed.RemoveAll(this);
    SlapLevelExitButton::OnExitButtonClicked.RemoveAll(this);
    SlapRewardPanel::OnRewardClaimed.RemoveAll(this);
    SlapRewardPanel::OnRewardClaimShowed.RemoveAll(this);
    OnEarnLeaguePoint.RemoveAll(this);
    OnRemoveReward.RemoveAll(this);
}

void SlapManager::OnStart() {
    RemoteSlapData& remote = MutableRemoteData();
    // Pruned before Enabled() is asked, so that the answer is about the modifiers that remain.
    if (remote.enabled) remote.damageData.RemoveUnplayableModifiers();
    if (!remote.Enabled()) {
        // This path returns before the player's record is taken over, so it neither grows points
        // nor saves.
        engine::Destroy(GetObject());
        return;
    }
    // Comes before the growth, which is measured from the syncTime of the record in use; the other
    // way round it would be the detached record's.
    UpdateData();
    LoadLeaguePointData();
    // The growth counts from the record's creation, which must therefore be on disk before the next run.
    SaveData();
}

void SlapManager::OnFrame() { TryResetJoinCount(); }

}  // namespace game
