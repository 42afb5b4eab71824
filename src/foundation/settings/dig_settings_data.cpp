/*
 * Binds the digging, mining and ladder settings to named fields, so that the settings file can
 * fill them. Each Fields method hands the list a key and the member it belongs to, and structs
 * that hold other structs or vectors pass them on whole. The nesting of the data therefore follows
 * the nesting of the types.
 */
#include "foundation/settings/dig_settings_data.h"

#include "engine/data/json.h"

namespace game {

// The quoted names are the keys of the data, separate from the member names as far as the compiler
// knows. Renaming a member is harmless, but changing its string cuts it off from existing data. A
// new member needs a line here, or it keeps its default.
void BlockSettings::Fields(engine::FieldList& f) {
    f("destroyEase", destroyEase);
    f("destroyDelayRandom", destroyDelayRandom);
    f("destroyDuration", destroyDuration);
    f("scaleDuration", scaleDuration);
    f("scaleEase", scaleEase);
    f("explosionForce", explosionForce);
    f("firstSmallScale", firstSmallScale);
    f("firstSmallDuration", firstSmallDuration);
    f("scale", scale);
    f("shakeDuration", shakeDuration);
    f("shakeStrength", shakeStrength);
    f("shakeVibrato", shakeVibrato);
    f("minAmount", minAmount);
    f("decreaseAmount", decreaseAmount);
    f("resetDuration", resetDuration);
    f("addComponents", addComponents);
    f("clear", clear);
    f("shatterAmount", shatterAmount);
    f("shatterAmountOld", shatterAmountOld);
    f("shatterGroup", shatterGroup);
    f("relativeSize", relativeSize);
    f("absoluteSize", absoluteSize);
    f("strength", strength);
    f("scaleTweenEase", scaleTweenEase);
    f("scaleTweenDuration", scaleTweenDuration);
    f("startWithInstantHit", startWithInstantHit);
    f("shakeType", shakeType);
    f("bounceDuration", bounceDuration);
    f("bounceValue", bounceValue);
    f("hitOffset", hitOffset);
}

void MiningSetting::Fields(engine::FieldList& f) {
    f("id", id);
    f("excludeLayers", excludeLayers);
}

void MiningSettings::Fields(engine::FieldList& f) {
    f("experienceReward", experienceReward);
    f("staminaIncreaseDelay", staminaIncreaseDelay);
    f("caughtAnimationDistance", caughtAnimationDistance);
    f("cameraChangeDuration", cameraChangeDuration);
    f("snapDuration", snapDuration);
    f("capsuleHeight", capsuleHeight);
    f("capsuleRadius", capsuleRadius);
    f("mineActionQueue", mineActionQueue);
    f("minimumUpDistance", minimumUpDistance);
    f("upDelay", upDelay);
    f("snapEase", snapEase);
    f("lightRotation", lightRotation);
    // Order matters in this list: MiningSettings::Setting picks by position, not by id, so the
    // digging entry must come first and the walking entry second.
    f("miningSettings", miningSettings);
}

// These members start at zero except the ease and the layer mask, which has its own default, so a
// usable jump depends on values from the data.
void LadderJumpRaycastData::Fields(engine::FieldList& f) {
    f("maximumAmount", maximumAmount);
    f("jumpSpeed", jumpSpeed);
    f("rotateSpeed", rotateSpeed);
    f("distance", distance);
    f("duration", duration);
    f("ladderCountDurationIncrease", ladderCountDurationIncrease);
    f("delay", delay);
    f("rotateDelay", rotateDelay);
    f("power", power);
    f("ladderCountPowerIncrease", ladderCountPowerIncrease);
    f("layerMask", layerMask);
    f("ease", ease);
    f("direction", direction);
}

void LadderPositionGroup::Fields(engine::FieldList& f) {
    f("id", id);
    // Give the square of the wanted reach: for 3 units, enter 9.
    f("distanceActivation", distanceActivation);
    f("verticalMin", verticalMin);
    f("verticalMax", verticalMax);
    f("horizontalMin", horizontalMin);
    f("horizontalMax", horizontalMax);
    f("offsetY", offsetY);
    f("climbOffset", climbOffset);
}

void LadderObstacleCheckData::Fields(engine::FieldList& f) {
    f("layerMask", layerMask);
    f("sphereY", sphereY);
    f("sphereRadius", sphereRadius);
    f("gizmosColor", gizmosColor);
}

void LadderSettings::Fields(engine::FieldList& f) {
    f("upOffset", upOffset);
    f("snapDuration", snapDuration);
    f("scaleDuration", scaleDuration);
    f("joystickDeadZone", joystickDeadZone);
    f("reachDuration", reachDuration);
    f("positionOffset", positionOffset);
    f("rotate", rotate);
    f("ladderJumpRaycastData", ladderJumpRaycastData);
    f("ladderPositionGroups", ladderPositionGroups);
    // The three spheres share one type and differ only by key, so swapping two of these keys would
    // still compile and load.
    f("ladderObstacleAutoUp", ladderObstacleAutoUp);
    f("ladderObstacleUp", ladderObstacleUp);
    f("ladderObstacleDown", ladderObstacleDown);
}

}  // namespace game
