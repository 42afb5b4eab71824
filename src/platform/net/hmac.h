#pragma once

#include <string>
#include <string_view>

namespace platform {

/// HMAC-SHA256 of `data` as 64 lower-case hexadecimal digits.
std::string HmacSha256Hex(std::string_view data, std::string_view key);

}  // namespace platform
