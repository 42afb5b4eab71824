/*
 * Keeps each address in a list, in the order of the calls and with repeats, for Opened to return.
 */
#include "platform/device/url_opener.h"

#include "engine/core/log.h"

namespace platform {

UrlOpener& UrlOpener::Local() { return LocalUrlOpener::Instance(); }

LocalUrlOpener& LocalUrlOpener::Instance() {
    static LocalUrlOpener instance;
    return instance;
}

void LocalUrlOpener::Open(const std::string& url) {
    engine::Log::Info("Open address: {}", url);
    _opened.push_back(url);
}

}  // namespace platform
