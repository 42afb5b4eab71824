/*
 * Names the keys under which the rating settings travel, after those that the base item lists
 * itself.
 */
#include "firstplay/prompts/app_rating_data.h"

#include "engine/data/json.h"

namespace game {

void AppRatingData::Fields(engine::FieldList& f) {
    BaseRemoteItem::Fields(f);
    f("timerBased", timerBased);
    f("duration", duration);
    f("texts", texts);
    f("callActions", callActions);
    f("showPopup", showPopup);
    f("activityData", activityData);
}

}  // namespace game
