/*
 * Binds the player's tuning to its keys in the settings data, with the two fight sequences passed
 * on as nested groups. The two feedback templates are not bound, because they are references that
 * content fills in.
 */
#include "foundation/settings/player_settings_data.h"

#include "engine/data/json.h"

namespace game {

void PlayerSettings::Fields(engine::FieldList& f) {
    f("fightLiveCount", fightLiveCount);
    f("dropMoneyOnSeen", dropMoneyOnSeen);
    f("thirdPersonMaxDegreeDelta", thirdPersonMaxDegreeDelta);
    f("animationBlendDuration", animationBlendDuration);
    f("rotateDuration", rotateDuration);
    f("miningOffset", miningOffset);
    f("breakMoveDuration", breakMoveDuration);
    f("rotateEase", rotateEase);
    f("breakEase", breakEase);
    f("idleExcludeLayers", idleExcludeLayers);
    // This is the base speed. ClimbSpeed() multiplies it by climbMultiplier, so a change to either
    // key alters the result, and climbMultiplier alters the animation as well.
    f("climbSpeed", climbSpeed);
    f("climbAnimationMultiplier", climbAnimationMultiplier);
    f("slipMultiplier", slipMultiplier);
    f("climbMultiplier", climbMultiplier);
    f("mopSnapDuration1", mopSnapDuration1);
    f("mopSnapDuration2", mopSnapDuration2);
    f("lookAtRock", lookAtRock);
    f("blastForce", blastForce);
    f("blastRadius", blastRadius);
    f("blastRotateDuration", blastRotateDuration);
    f("blastJumpPower", blastJumpPower);
    f("blastJumpDuration", blastJumpDuration);
    f("blastRecoverDuration", blastRecoverDuration);
    f("caughtResetDuration", caughtResetDuration);
    f("fightReachDistance", fightReachDistance);
    f("kickSequenceData", kickSequenceData);
    f("punchSequenceData", punchSequenceData);
}

}  // namespace game
