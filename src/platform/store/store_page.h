#pragma once

#include <string>

namespace platform {

/// The address of an app's page on the host that the setting "store_host" names.
std::string StorePageUrl(const std::string& storeId);

}  // namespace platform
