/*
 * Runs the player's fight at the collection point, from reaching it to being let go. The ready
 * state turns the reach test on, and the reach starts the drop kick. During that call the group
 * may name a fighter through OnPunchNpcFound, and the routine held in _punch times the rest. The
 * fight ends in EndFight, or in OnSystemRemoved when the event goes.
 */
#include "minigames/fighter_collection/player_fight_state_handler.h"

#include <cmath>

#include "foundation/interaction/distance_reach_handler.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "idle/characters/character_animator.h"
#include "minigames/fighter_collection/fight_collection_handler.h"
#include "minigames/fighter_collection/fight_collection_manager.h"
#include "minigames/fighter_collection/fight_collection_npc.h"
#include "minigames/fighter_collection/fight_collection_reference_holder.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/audio/sound_manager.h"
#include "presentation/effects/particle_manager.h"
#include "prison/player/player_brain.h"

namespace game {
namespace {

const PlayerSettings& Player() { return GameSettings::Current()->playerSettings; }

engine::Vector3 Normalised(engine::Vector3 angles) {
    const auto wrap = [](float degrees) {
        // std::fmod keeps the sign, so a negative rest gets a full turn added: -90 becomes 270,
        // while 725 becomes 5.
        const float turned = std::fmod(degrees, 360.0f);
        return turned < 0 ? turned + 360 : turned;
    };
    return {wrap(angles.x), wrap(angles.y), wrap(angles.z)};
}

/// A linear jump with no height and no delays, the player held still and not animated on the way.
void SnapOnto(PlayerBrain& player, const engine::Transform& point, const PlayerFightSequenceData& data) {
    player.Snap(point.Position(), Normalised(point.EulerAngles()), data.moveDuration, data.rotateDuration, 0, 0, 0,
                engine::Ease::Linear, true, false);
}

}  // namespace

void PlayerFightStateHandler::OnStart() {
    if (!FightCollectionManager::SystemAvailable) {
        engine::Destroy(GetObject());
        return;
    }
    _subscribed = true;
    FightCollectionHandler::OnReadyStateUpdated.Add(this, &PlayerFightStateHandler::OnReadyStateUpdated);
    FightCollectionHandler::OnPunchNpcFound.Add(this, &PlayerFightStateHandler::OnPunchNpcFound);
    FightCollectionManager::OnSystemRemoved.Add(this, &PlayerFightStateHandler::OnSystemRemoved);
    playerBrain->characterAnimator->animationEventController->onHit.Add(this, &PlayerFightStateHandler::OnHit);
    targetReach->onReach.Add(this, &PlayerFightStateHandler::OnReach);
}

void PlayerFightStateHandler::OnDestroy() {
    if (!_subscribed) return;
    FightCollectionHandler::OnReadyStateUpdated.Remove(this, &PlayerFightStateHandler::OnReadyStateUpdated);
    FightCollectionHandler::OnPunchNpcFound.Remove(this, &PlayerFightStateHandler::OnPunchNpcFound);
    FightCollectionManager::OnSystemRemoved.Remove(this, &PlayerFightStateHandler::OnSystemRemoved);
}

void PlayerFightStateHandler::OnReadyStateUpdated() {
    const engine::Ref<engine::Transform>& point = FightCollectionReferenceHolder::CollectionPoint;
    // A ready group without a collection point is not tracked, since there is nothing to measure
    // the reach to.
    if (FightCollectionHandler::IsReady && point) {
        targetReach->Track(*point, Player().fightReachDistance);
    } else {
        targetReach->Untrack();
    }
}

void PlayerFightStateHandler::OnReach() {
    // Busy with a spot's animation: test the reach again on the next frames.
    if (playerBrain->HasBehaviour()) {
        if (const engine::Ref<engine::Transform>& point = FightCollectionReferenceHolder::CollectionPoint) {
            targetReach->Track(*point, Player().fightReachDistance);
        }
        return;
    }
    DropKick();
}

void PlayerFightStateHandler::DropKick() {
    const engine::Ref<FightCollectionHandler> handler = FightCollectionManager::Instance()->fightCollectionHandler;
    // Both flags go up before the animation plays, since OnHit ignores hits outside a fight and
    // picks its sound by the kick flag.
    _inFight = _isKicking = true;
    PublishFightState();
    playerBrain->characterAnimator->PlayFightSequenceAnim(true, true);
    if (const engine::Ref<engine::Transform>& point = FightCollectionReferenceHolder::CollectionPoint) {
        point->SetRotation(GetTransform().Rotation());
    }
    // Stopped first, so that the test of _punch below tells whether this kick's call started a
    // punch, not whether an earlier one is left.
    StopRoutine(_punch);
    // The group names the fighter to punch within this call, which starts the punch.
    const engine::Ref<FightCollectionNpc> kicked = handler->DropKick(GetTransform().Position());
    // With no fighter to kick the player stays where he is, but the fight still runs its time.
    if (kicked) SnapOnto(*playerBrain, kicked->KickPoint(), Player().kickSequenceData);
    // A group of one leaves nobody to punch: the kick is then the whole fight, and the player is let go after it.
    if (!_punch) _punch = StartRoutine(KickOnly());
}

engine::Routine PlayerFightStateHandler::KickOnly() {
    // The same wait as the first one of PunchSequence, so the kick's hits land under the kick flag
    // here too.
    co_await engine::Seconds(Player().punchSequenceData.wait);
    _isKicking = false;
    EndFight();
}

void PlayerFightStateHandler::OnPunchNpcFound(FightCollectionNpc& npc) {
    StopRoutine(_punch);
    _punch = StartRoutine(PunchSequence(npc));
}

engine::Routine PlayerFightStateHandler::PunchSequence(engine::Ref<FightCollectionNpc> npc) {
    const PlayerFightSequenceData& kick = Player().kickSequenceData;
    const PlayerFightSequenceData& punch = Player().punchSequenceData;
    playerBrain->characterAnimator->SetMoping(false);
    // The drop kick's hits land during this first wait, so the kick flag holds until it is over.
    co_await engine::Seconds(punch.wait);
    _isKicking = false;

    if (npc) SnapOnto(*playerBrain, npc->PunchPoint(), punch);
    co_await engine::Seconds(punch.delay);
    playerBrain->characterAnimator->PlayFightSequenceAnim(false, true);
    co_await engine::Seconds(kick.delay);
    if (npc) npc->SetPunched();
    co_await engine::Seconds(kick.delay2);
    OnWillAfraid.Raise();
    co_await engine::Seconds(kick.wait);
    EndFight();
}

void PlayerFightStateHandler::EndFight() {
    _inFight = false;
    // Published before the mop is rearranged, so that the brain no longer counts as fighting when
    // it does so.
    PublishFightState();
    playerBrain->RearrangeMop();
    StartRoutine(RearrangeMopAfterFrame());
}

engine::Routine PlayerFightStateHandler::RearrangeMopAfterFrame() {
    co_await engine::EndOfFrame();
    playerBrain->RearrangeMop();
}

// Keeps the game state and the brain's flag in step with _inFight, so a change of _inFight must be
// followed by this call.
void PlayerFightStateHandler::PublishFightState() {
    fightSequenceInvoker->SetActiveState(_inFight, 0);
    playerBrain->inFightCollection = _inFight;
}

void PlayerFightStateHandler::OnHit(engine::Vector3 hitPoint) {
    // The event belongs to the player's animator, so hits it reports outside a fight are left
    // alone.
    if (!_inFight) return;
    ParticleManager::Instance()->SpawnParticle("fight_hit", hitPoint);
    SoundManager::Instance()->PlaySound(_isKicking ? "kick" : "punch_4");
}

void PlayerFightStateHandler::OnSystemRemoved() {
    // EndFight cannot be counted on once the object goes, so a player caught in mid-fight is let
    // go here.
    if (_inFight) {
        _inFight = false;
        PublishFightState();
    }
    targetReach->Untrack();
    engine::Destroy(GetObject());
}

}  // namespace game
