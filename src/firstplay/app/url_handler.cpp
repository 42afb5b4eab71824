/*
 * Opens a mail draft through a mailto link. The recipient goes into the link unescaped, so it is
 * checked first, while subject and body are escaped.
 */
#include "firstplay/app/url_handler.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "platform/device/url_opener.h"
#include "platform/net/url.h"

namespace game {
namespace {

bool IsWord(std::string_view text, std::string_view marks) {
    // The letter is taken as unsigned because isalnum is undefined for negative values, which a
    // plain char can hold.
    return !text.empty() && std::ranges::all_of(text, [marks](unsigned char letter) {
        return std::isalnum(letter) || marks.find(static_cast<char>(letter)) != std::string_view::npos;
    });
}

bool IsPlainAddress(std::string_view email) {
    const size_t at = email.find('@');
    return at != std::string_view::npos && IsWord(email.substr(0, at), "._+-") && IsWord(email.substr(at + 1), ".-");
}

}  // namespace

void URLHandler::SendEmail(std::string_view email, std::string_view subject, std::string_view body) {
    if (!IsPlainAddress(email)) {
        engine::Log::Warning("No mail is opened: the support address is not one plain mail address.");
        return;
    }
    platform::OpenUrl(fmt::format("mailto:{}?subject={}&body={}", email, EscapeUrl(subject), EscapeUrl(body)));
}

std::string URLHandler::EscapeUrl(std::string_view text) {
    // Mail programs take a "+" for a plus sign.
    std::string escaped;
    for (const char letter : platform::EscapeUrl(text)) escaped += letter == '+' ? "%20" : std::string(1, letter);
    return escaped;
}

}  // namespace game
