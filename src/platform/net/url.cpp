#include "platform/net/url.h"

#include <fmt/format.h>
#include <strings.h>

#include <cctype>

namespace platform {
namespace {

bool HasScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
}

}  // namespace

std::string EscapeUrl(std::string_view text) {
    constexpr std::string_view kUnreservedMarks = "-._~";
    std::string escaped;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == ' ') {
            escaped += '+';
        } else if (byte < 0x80 && (std::isalnum(byte) || kUnreservedMarks.find(c) != std::string_view::npos)) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", byte);
        }
    }
    return escaped;
}

std::string UrlPathAndQuery(std::string_view url) {
    constexpr std::string_view kBeforeHost = "://";
    url = url.substr(0, url.find('#'));
    const size_t host = url.find(kBeforeHost);
    if (host == std::string_view::npos) return std::string(url);
    const size_t path = url.find('/', host + kBeforeHost.size());
    return path == std::string_view::npos ? "/" : std::string(url.substr(path));
}

bool IsWebUrl(std::string_view url) { return HasScheme(url, "http://") || HasScheme(url, "https://"); }

}  // namespace platform
