/*
 * Sends a group of fighters out, waits for their arrival, then plays a drop kick or a surrender
 * and calls them back. SetState starts both the arrival timer and the walks; OnArrival makes the
 * group ready, or turns it back if night fell on the way. Both endings wait out the same sequence,
 * call SetState(false, true) and then raise onTaskFinished. Init has to run first, since it
 * prepares the fighters and hooks up the timer.
 */
#include "minigames/fighter_collection/fight_collection_handler.h"

#include "engine/math/math.h"
#include "engine/spline/spline_follower.h"
#include "foundation/analytics/analytics_manager.h"
#include "foundation/analytics/event_id.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "foundation/states/game_state_listener.h"
#include "foundation/timers/timer_element.h"
#include "minigames/fighter_collection/fight_collection_npc.h"
#include "minigames/fighter_collection/fight_collection_reference_holder.h"
#include "minigames/fighter_collection/fighter_collection_point_invoker.h"
#include "minigames/fighter_collection/player_fight_state_handler.h"

namespace game {
namespace {

const NpcSettings& Npcs() { return GameSettings::Current()->npcSettings; }

// Enough for ranking distances, without a square root: an offset of (3, 0, 4) gives 25, not 5.
float SquaredDistance(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace

void FightCollectionHandler::Init() {
    for (const auto& npc : npcCollection) npc->Init();
    FighterCollectionPointInvoker::onLoaded.Add(this, &FightCollectionHandler::OnPathLoaded);
    taskTimer->onTimerFinished.Add(this, &FightCollectionHandler::OnArrival);
    PlayerFightStateHandler::OnWillAfraid.Add(this, &FightCollectionHandler::OnWillAfraid);
    if (winListener) winListener->onStateUpdated.Add(this, &FightCollectionHandler::OnWinListenerUpdated);
}

void FightCollectionHandler::OnDestroy() {
    FighterCollectionPointInvoker::onLoaded.Remove(this, &FightCollectionHandler::OnPathLoaded);
    PlayerFightStateHandler::OnWillAfraid.Remove(this, &FightCollectionHandler::OnWillAfraid);
    // The flag is static and outlives this component, so it is cleared here lest the next scene
    // find a group ready that is gone.
    IsReady = false;
}

void FightCollectionHandler::OnPathLoaded(int id, engine::Ref<engine::Spline> path) {
    // A path's id is an index into the group, so a level may hold more paths than there are
    // fighters: with two fighters, id 2 is ignored.
    if (id < 0 || id >= static_cast<int>(npcCollection.size())) return;
    npcCollection[id]->SetSpline(path);
}

void FightCollectionHandler::SetState(bool state, bool animated) {
    _currentState = state;
    if (state) {
        // Without a collection point the shift point stays where the last level left it.
        if (const engine::Ref<engine::Transform>& point = FightCollectionReferenceHolder::CollectionPoint) {
            shiftPoint->SetPosition(point->Position());
        }
        // The fighters' walks last the same FightMovementDuration, so the end of this timer stands
        // for the arrival of the whole group.
        taskTimer->StartTimer(Npcs().FightMovementDuration());
    } else {
        // Calling them back answers a night that came during the run-out as well. Were the lock kept, it would
        // outlive a level change and turn the next group back before it was ever ready.
        _taskTimerActionLock = false;
        taskTimer->FinishTimer(false);
        SetReady(false);
    }
    // Lowered in both directions: a group that is still running out must not count as ready to
    // fight. OnArrival raises it again.
    SetFightEffects(false);
    for (const auto& npc : npcCollection) npc->SetState(state, animated);
}

void FightCollectionHandler::SetReady(bool value) {
    IsReady = value;
    OnReadyStateUpdated.Raise();
}

void FightCollectionHandler::SetFightEffects(bool state) {
    fightEffects.SetActivity(state);
    fightingInvoker->SetActiveState(state, 0);
}

void FightCollectionHandler::OnArrival() {
    // Night fell during the run-out. The group turns back without having been ready, so no Show
    // event is sent and the player gets no chance to fight.
    if (_taskTimerActionLock) {
        _taskTimerActionLock = false;
        SetState(false, true);
        return;
    }
    SetReady(true);
    SetFightEffects(true);
    SendEvent(EventId::Show);
}

void FightCollectionHandler::OnNight() {
    if (!_currentState) return;
    if (IsReady) {
        SetState(false, true);
    } else {
        // The turn waits for the arrival because the walk back starts from the far end of the
        // path; turning now would make the fighters jump there.
        _taskTimerActionLock = true;
    }
}

void FightCollectionHandler::CloseSystem() { fightingInvoker->SetActiveState(false, 0); }

void FightCollectionHandler::OnWillAfraid() {
    for (const auto& npc : npcCollection) npc->TryAfraid();
}

engine::Ref<FightCollectionNpc> FightCollectionHandler::Farthest(engine::Vector3 position) const {
    engine::Ref<FightCollectionNpc> found;
    // Below any squared distance, so that a fighter standing exactly at the position can still be
    // chosen. On a tie the earlier one in the list stays; an empty group gives null.
    float best = -1;
    for (const auto& npc : npcCollection) {
        const float distance = SquaredDistance(npc->GetTransform().Position(), position);
        if (distance > best) {
            best = distance;
            found = npc;
        }
    }
    return found;
}

engine::Ref<FightCollectionNpc> FightCollectionHandler::NearestStanding(engine::Vector3 position) const {
    engine::Ref<FightCollectionNpc> found;
    float best = 0;
    for (const auto& npc : npcCollection) {
        if (npc->IsBeaten()) continue;
        const float distance = SquaredDistance(npc->GetTransform().Position(), position);
        // The first standing fighter is taken whatever his distance, and later ones must be
        // strictly nearer. Null means that all are beaten.
        if (!found || distance < best) {
            best = distance;
            found = npc;
        }
    }
    return found;
}

engine::Ref<FightCollectionNpc> FightCollectionHandler::DropKick(engine::Vector3 position) {
    const engine::Ref<FightCollectionNpc> kicked = Farthest(position);
    // This marks the kicked fighter as beaten before the routine starts, which is why
    // NearestStanding passes over him and finds somebody else to punch. The others leave their
    // fight pose too.
    for (const auto& npc : npcCollection) npc->SetGetKickedState(npc == kicked);
    StopRoutine(_dropKick);
    _dropKick = StartRoutine(DropKickRoutine(position));
    return kicked;
}

engine::Routine FightCollectionHandler::DropKickRoutine(engine::Vector3 position) {
    fightEffects.SetActivity(false);
    // A group of one has nobody left to punch: the player's kick is then the whole fight.
    if (const engine::Ref<FightCollectionNpc> punched = NearestStanding(position)) OnPunchNpcFound.Raise(*punched);
    co_await engine::Seconds(Npcs().fightSequenceDuration);
    // The group is called back before the end is announced, because the manager answers
    // onTaskFinished by loading the next countdown and may call SetState itself.
    SetState(false, true);
    onTaskFinished.Raise();
    SendEvent(EventId::Complete);
}

// Only a change counts, so a condition that still holds from an earlier fight does not give up the next one. A fight
// under way is left to end as it will, in the player's favour all the same.
void FightCollectionHandler::OnWinListenerUpdated(bool state) {
    // IsReady stays true throughout a drop kick, so it is the routine's handle that tells a fight
    // under way. GiveUpRoutine shares that handle.
    if (!state || !IsReady || _dropKick) return;
    _dropKick = StartRoutine(GiveUpRoutine());
}

engine::Routine FightCollectionHandler::GiveUpRoutine() {
    fightEffects.SetActivity(false);
    // Nobody is left to kick once they are afraid.
    SetReady(false);
    OnWillAfraid();
    co_await engine::Seconds(Npcs().fightSequenceDuration);
    SetState(false, true);
    onTaskFinished.Raise();
    SendEvent(EventId::Complete);
}

void FightCollectionHandler::SendEvent(const char* ending) const {
    AnalyticsManager::Instance()->SendEvent(EventId::Block(), EventId::Fight, EventId::Fight, EventId::Other, ending,
                                            true);
}

}  // namespace game
