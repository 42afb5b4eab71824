/*
 * Holds the player's tuning as one plain struct, with defaults that apply until the settings data
 * replaces them. Most values are read directly, while climbing goes through two methods that apply
 * a shared multiplier.
 */
#pragma once

#include "engine/core/ref.h"
#include "engine/tween/ease.h"
#include "engine/world/layers.h"
#include "minigames/fighter_collection/player_fight_sequence_data.h"

namespace engine {
class FieldList;
class Template;
}  // namespace engine

namespace game {

/// How the player moves, climbs, mops and fights.
struct PlayerSettings {
    int fightLiveCount = 0;
    int dropMoneyOnSeen = 1;
    float thirdPersonMaxDegreeDelta = 720;
    float animationBlendDuration = 0.2f;
    float rotateDuration = 0.2f;
    float miningOffset = 0.9f;
    float breakMoveDuration = 0.2f;
    engine::Ease rotateEase = engine::Ease::Linear;
    engine::Ease breakEase = engine::Ease::Linear;
    engine::LayerMask idleExcludeLayers;
    float climbSpeed = 3;
    float climbAnimationMultiplier = 1.3f;
    float slipMultiplier = 1.5f;
    // Scales movement and animation together, so the climbing animation keeps pace with the speed.
    float climbMultiplier = 1;
    float mopSnapDuration1 = 1.2f;
    float mopSnapDuration2 = 0.5f;
    bool lookAtRock = false;
    float blastForce = 6;
    float blastRadius = 5;
    float blastRotateDuration = 0.35f;
    float blastJumpPower = 2;
    float blastJumpDuration = 1.5f;
    float blastRecoverDuration = 3;
    float caughtResetDuration = 2;
    float fightReachDistance = 1;
    PlayerFightSequenceData kickSequenceData;
    PlayerFightSequenceData punchSequenceData;
    // Templates of a MoneyLoseFeedback.
    engine::Ref<engine::Template> moneyLoseFeedback;
    engine::Ref<engine::Template> healthLoseFeedback;

    // With the defaults this is 3 * 1 = 3. A climbMultiplier of 1.5 gives 4.5 here and 1.3 * 1.5 =
    // 1.95 for the animation. Reading climbSpeed directly would miss the multiplier.
    float ClimbSpeed() const { return climbSpeed * climbMultiplier; }
    float ClimbAnimationMultiplier() const { return climbAnimationMultiplier * climbMultiplier; }
    void Fields(engine::FieldList& f);
};

}  // namespace game
