/*
 * Moves one fighter along his path and back, and plays his pose, emotes and reactions to the
 * fight. SetState starts a tween that drives the distance along the spline; its end either takes
 * up the fight pose, which keeps the emote timer going, or puts him away. _isOut lasts from being
 * sent out until he is away, and _isBeaten marks a kicked or punched fighter until the next
 * SetState.
 */
#include "minigames/fighter_collection/fight_collection_npc.h"

#include <algorithm>

#include "engine/math/random.h"
#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/tween/tween.h"
#include "engine/world/routine.h"
#include "engine/world/scene_object.h"
#include "foundation/settings/game_settings.h"
#include "foundation/timers/timer_element.h"
#include "idle/appearance/appearance_attribute_group.h"
#include "idle/appearance/appearance_loader.h"
#include "idle/appearance/character_customization.h"
#include "idle/characters/character_animator.h"

namespace game {
namespace {

/// The walk of a fighter whose level gave it no path.
constexpr float kPathlessLength = 10;

const NpcSettings& Npcs() { return GameSettings::Current()->npcSettings; }

}  // namespace

// The animator belongs to the look that BuildLook creates, so Init has to run before any walk or
// pose.
CharacterAnimator& FightCollectionNpc::Animator() const { return *_customization->characterAnimator; }

void FightCollectionNpc::Init() {
    // Seeded by instance, so that fighters with different ids draw different looks, waits and
    // speeds.
    _luck.seed(static_cast<std::mt19937::result_type>(GetObject().InstanceId()));
    BuildLook();
    emoteTimer->onTimerFinished.Add(this, &FightCollectionNpc::OnEmote);
}

// The fighters draw their lots from luck of their own, so that the game's, which one seed makes repeatable, runs the
// same whether they come out or not.
float FightCollectionNpc::Lot() { return std::uniform_real_distribution<float>(0, 1)(_luck); }

// Maps a lot onto the range from x to y: with (2, 6), a lot of 0.25 gives 3.
float FightCollectionNpc::Lot(engine::Vector2 range) { return range.x + (range.y - range.x) * Lot(); }

void FightCollectionNpc::BuildLook() {
    // The look is dressed from the game's generator, so it is lent this fighter's luck while it is built.
    const engine::Random::ScopedSource luck([this] { return static_cast<double>(Lot()); });
    _customization = AppearanceLoader::GetAppearance(appearanceAttributeHandler->AppearanceAttributeGroup(),
                                                     model.Get(), SquidSkinProperty::None);
}

void FightCollectionNpc::SetSpline(engine::Ref<engine::Spline> spline) { splineController->SetPath(spline); }

void FightCollectionNpc::SetState(bool state, bool animated) {
    _isBeaten = false;
    // Drops a kick animation still waiting out its delay, which would otherwise play during the
    // walk.
    StopRoutine(_kicked);
    // A fighter who is already away has nothing to walk back from; without this he would appear at
    // the far end of his path and run home.
    if (!state && !_isOut) return;
    splineController->SetEnabled(state);
    SetFightPose(false);
    if (state) {
        _isOut = true;
        splineController->SetDistance(0);
        // Puts him at the start of the path right away, before the effects come on, rather than
        // showing him where he last stood.
        splineController->Refresh();
        activityEffects.SetActivity(true);
        Walk(true);
    } else if (!animated) {
        // An unfinished walk would go on moving him after he was put away.
        engine::tween::Kill(engine::TweenId(GetObject()));
        SetAway();
    } else {
        Walk(false);
    }
}

void FightCollectionNpc::Walk(bool forward) {
    const engine::Ref<engine::Spline> path = splineController->Path();
    const float length = path ? path->Length() : kPathlessLength;
    splineController->SetEnabled(true);
    engine::tween::Kill(engine::TweenId(GetObject()));
    Animator().SetMagnitude(1);
    splineController->direction = forward ? engine::SplineDirection::Forward : engine::SplineDirection::Backward;

    // The walk back begins at the far end wherever he stands. On a path of length 12 the distance
    // runs from 0 to 12 going out and from 12 to 0 coming back, in the same time whatever the
    // length.
    const float from = forward ? 0 : length;
    const float to = forward ? length : 0;
    engine::tween::Between(this, from, to, Npcs().FightMovementDuration(),
                           [this](float distance) { splineController->SetDistance(distance); })
        .Ease(engine::Ease::Linear)
        .Id(engine::TweenId(GetObject()))
        .OnComplete(this, [this, forward] { OnWalkEnd(forward); });
}

void FightCollectionNpc::OnWalkEnd(bool forward) {
    splineController->SetEnabled(false);
    Animator().SetMagnitude(0);
    if (forward) {
        SetFightPose(true);
    } else {
        SetAway();
    }
}

void FightCollectionNpc::SetAway() {
    activityEffects.SetActivity(false);
    // Cleared on arrival and not when the walk back begins, so that a call without animation can
    // still cut that walk short.
    _isOut = false;
}

void FightCollectionNpc::SetFightPose(bool state) {
    _isFighting = state;
    Animator().SetFight(state);
    if (state) {
        emoteTimer->StartTimer(Lot(Npcs().emoteTimer));
    } else {
        emoteTimer->FinishTimer(false);
    }
    // Drawn anew on entering and on leaving the pose, which keeps the group from moving in step.
    Animator().SetAnimationSpeed(Lot(Npcs().animationSpeed2));
}

void FightCollectionNpc::OnEmote() {
    // Returning here also ends the chain of emotes, since each one starts the timer for the next.
    if (!_isFighting) return;
    if (!particles.empty()) {
        const auto index = static_cast<size_t>(Lot() * static_cast<float>(particles.size()));
        // With four particles a lot of 0.6 gives index 2. The bound is for a lot that rounds up to
        // 1, which would give 4. An empty slot plays nothing, but the timer still restarts.
        if (const auto& particle = particles[std::min(index, particles.size() - 1)]) particle->Play();
    }
    emoteTimer->StartTimer(Lot(Npcs().emoteTimer));
}

void FightCollectionNpc::SetGetKickedState(bool willKicked) {
    if (willKicked) {
        // Set at once, though the animation waits for kickedDelay, because the search for whom to
        // punch follows straight after.
        _isBeaten = true;
        StopRoutine(_kicked);
        _kicked = StartRoutine(KickedRoutine());
    }
    // Runs for the fighters who were not kicked as well, so the whole group stops emoting when the
    // fight starts.
    SetFightPose(false);
}

engine::Routine FightCollectionNpc::KickedRoutine() {
    co_await engine::Seconds(Npcs().kickedDelay);
    Animator().PlayFightSequenceAnim(true, false);
}

void FightCollectionNpc::SetPunched() {
    Animator().PlayFightSequenceAnim(false, false);
    _isBeaten = true;
}

void FightCollectionNpc::TryAfraid() {
    // Those already kicked or punched show no fear, and the particle is optional.
    if (!_isBeaten && afraidParticle) afraidParticle->Play();
}

}  // namespace game
