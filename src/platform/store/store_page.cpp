/*
 * Builds the link to an app's store page, passing the id through EscapeUrl so that a character
 * such as "&" cannot start another parameter.
 */
#include "platform/store/store_page.h"

#include <fmt/format.h>

#include "engine/storage/settings_file.h"
#include "platform/net/url.h"

namespace platform {
namespace {

const engine::Setting<std::string> kStoreHost("store_host", "store.example");

}  // namespace

std::string StorePageUrl(const std::string& storeId) {
    return fmt::format("https://{}/store/apps/details?id={}", kStoreHost.Get(), EscapeUrl(storeId));
}

}  // namespace platform
