/*
 * Turns the cheat buttons of the settings into events of Hack, so that nothing is done here and
 * the effect depends on who listens. The five switches are listed by name for reading and writing
 * as data.
 */
#include "firstplay/devtools/hack_settings_data.h"

#include "engine/data/json.h"
#include "firstplay/devtools/hack.h"

namespace game {

void HackSettings::InfinitePower() { Hack::OnInfinitePowerClicked.Raise(); }
void HackSettings::ToggleBlocks() { Hack::OnBlockToggleTrigger.Raise(); }
void HackSettings::ClaimRoom1And2() { Hack::OnClaimRoom.Raise(); }
void HackSettings::ClearRoom() { Hack::OnClearRoom.Raise(); }
void HackSettings::LoseGamblingAlways() { Hack::LoseGamblingAlways.Raise(); }

void HackSettings::Fields(engine::FieldList& f) {
    f("customDamage", customDamage);
    f("damage", damage);
    f("forceLevel", forceLevel);
    f("level", level);
    f("takeDamageDisabled", takeDamageDisabled);
}

}  // namespace game
