#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Percent-encodes text as a web form does: a blank becomes "+", a plus sign "%2B".
std::string EscapeUrl(std::string_view text);

/// "/v2/events?a=1" of "https://host/v2/events?a=1". An address without a host is returned as it is.
std::string UrlPathAndQuery(std::string_view url);

/// Whether the address starts with "http://" or "https://", in any letter case.
bool IsWebUrl(std::string_view url);

}  // namespace platform
