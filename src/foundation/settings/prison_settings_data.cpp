/*
 * Binds the cell and NPC settings to their keys, and computes the NPC values that are not plain
 * fields. Those are random draws from a range, a fight duration scaled by a shared multiplier, and
 * the night flag, whose setter announces the change.
 */
#include "foundation/settings/prison_settings_data.h"

#include "engine/data/json.h"
#include "foundation/extensions/number_extensions.h"
#include "minigames/fighter_collection/fight_collection_reference_holder.h"

namespace game {

float NpcSettings::FightMovementDuration() const {
    // The multiplier scales a duration, so a larger one makes the movement slower: 4 becomes 8 at
    // 2, and 2 at 0.5.
    return fightMovementDuration * FightCollectionReferenceHolder::SpeedMultiplier;
}

// Each call draws again, so a caller that needs one steady value must keep the result. The default
// range is 0 to 0, so useful speeds have to come from the data.
float NpcSettings::RandomAnimationSpeed() const { return NumberExtensions::GetRandom(animationSpeed); }
float NpcSettings::RandomAnimationSpeed2() const { return NumberExtensions::GetRandom(animationSpeed2); }
float NpcSettings::MovementDelay() const { return NumberExtensions::GetRandom(movementDelay); }
float NpcSettings::EmoteTimer() const { return NumberExtensions::GetRandom(emoteTimer); }

void NpcSettings::SetNight(bool state) {
    // Stored before the event, which carries no value: listeners have to read isNight themselves.
    // The event is raised even when the state is the same as before.
    isNight = state;
    OnDayChanged.Raise();
}

void RoomSettings::Fields(engine::FieldList& f) {
    f("fadeDuration", fadeDuration);
    f("snapDuration", snapDuration);
    f("hitDamageDelay", hitDamageDelay);
    f("attackDensity", attackDensity);
    f("roomExitMessage", roomExitMessage);
    f("roomEnterMessage", roomEnterMessage);
    f("roomEnterMessageNight", roomEnterMessageNight);
    f("finishYourQuestText", finishYourQuestText);
    f("snapDistance", snapDistance);
}

void NpcSettings::Fields(engine::FieldList& f) {
    f("overrideDaySystem", overrideDaySystem);
    // Loading writes the member directly and does not raise OnDayChanged.
    f("isNight", isNight);
    f("snapDuration", snapDuration);
    f("customerHealDuration", customerHealDuration);
    f("customerHealWaitDuration", customerHealWaitDuration);
    f("customerBedCompleteDuration", customerBedCompleteDuration);
    f("wakeUpSleepDuration", wakeUpSleepDuration);
    f("wakeUpSnapDuration", wakeUpSnapDuration);
    f("sleepSnapDuration", sleepSnapDuration);
    f("leftSnapDuration", leftSnapDuration);
    f("leftSnapDelay", leftSnapDelay);
    f("fightMovementDuration", fightMovementDuration);
    f("fightSequenceDuration", fightSequenceDuration);
    f("kickedDelay", kickedDelay);
    f("animationSpeed", animationSpeed);
    f("animationSpeed2", animationSpeed2);
    f("movementDelay", movementDelay);
    f("emoteTimer", emoteTimer);
}

}  // namespace game
