#pragma once

#include "platform/net/http.h"

namespace platform {

/// A request with the headers that the publisher's backend expects.
inline HttpRequest SignedRequest(const std::string& method, const std::string& url, const std::string& body,
                                 const std::string& appId, const std::string& signature) {
    return {method, url, {{"Content-Type", "application/json"}, {"Authorization", signature}, {"App-Id", appId}}, body};
}

}  // namespace platform
