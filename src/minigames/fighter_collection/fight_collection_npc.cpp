#include "minigames/fighter_collection/fight_collection_npc.h"

#include "engine/render/particle_system.h"
#include "engine/spline/spline.h"
#include "engine/spline/spline_follower.h"
#include "engine/tween/tween.h"
#include "engine/world/routine.h"
#include "engine/world/scene_object.h"
#include "foundation/extensions/list_extensions.h"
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

CharacterAnimator& FightCollectionNpc::Animator() const { return *_customization->characterAnimator; }

void FightCollectionNpc::Init() { emoteTimer->onTimerFinished.Add(this, &FightCollectionNpc::OnEmote); }

// The look is drawn when the fighter first comes out, and nothing else here draws lots while he is away: the game's
// luck, which one seed makes repeatable, then runs the same for a player who never meets the fighters.
void FightCollectionNpc::BuildLook() {
    if (_customization) return;
    _customization = AppearanceLoader::GetAppearance(appearanceAttributeHandler->AppearanceAttributeGroup(),
                                                     model.Get(), SquidSkinProperty::None);
}

void FightCollectionNpc::SetSpline(engine::Ref<engine::Spline> spline) { splineController->SetPath(spline); }

void FightCollectionNpc::SetState(bool state, bool animated) {
    _isBeaten = false;
    StopRoutine(_kicked);
    if (!state && !_isOut) return;
    if (state) BuildLook();
    splineController->SetEnabled(state);
    SetFightPose(false);
    if (state) {
        _isOut = true;
        splineController->SetDistance(0);
        splineController->Refresh();
        activityEffects.SetActivity(true);
        Walk(true);
    } else if (!animated) {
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
    _isOut = false;
}

void FightCollectionNpc::SetFightPose(bool state) {
    _isFighting = state;
    Animator().SetFight(state);
    if (state) {
        emoteTimer->StartTimer(Npcs().EmoteTimer());
    } else {
        emoteTimer->FinishTimer(false);
    }
    Animator().SetAnimationSpeed(Npcs().RandomAnimationSpeed2());
}

void FightCollectionNpc::OnEmote() {
    if (!_isFighting) return;
    if (!particles.empty()) {
        if (const auto particle = KelvoStudio::ListExtensions::RandomElement(particles)) particle->Play();
    }
    emoteTimer->StartTimer(Npcs().EmoteTimer());
}

void FightCollectionNpc::SetGetKickedState(bool willKicked) {
    if (willKicked) {
        _isBeaten = true;
        StopRoutine(_kicked);
        _kicked = StartRoutine(KickedRoutine());
    }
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
    if (!_isBeaten && afraidParticle) afraidParticle->Play();
}

}  // namespace game
