/*
 * Looks up the store link in the current settings and opens it if there is one.
 */
#include "firstplay/prompts/store_opener.h"

#include "foundation/settings/game_settings.h"
#include "platform/device/url_opener.h"

namespace game {

void StoreOpener::OpenStore() {
    std::string link;
    if (GameSettings::Current()->storeLinks.GetId(link)) platform::OpenUrl(link);
}

}  // namespace game
