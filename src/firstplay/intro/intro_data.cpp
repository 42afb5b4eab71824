/*
 * Lists the intro's own two settings after the fields of the base item.
 */
#include "firstplay/intro/intro_data.h"

#include "engine/data/json.h"

namespace game {

void IntroData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("autoSkipEnabled", autoSkipEnabled);
    f("autoSkipDuration", autoSkipDuration);
}

}  // namespace game
