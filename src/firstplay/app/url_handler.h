#pragma once

#include <string>
#include <string_view>

namespace game {

/// Opens the device's mail program.
class URLHandler {
public:
    /// Opens nothing unless `email` is one plain address: anything more could add recipients or header fields.
    static void SendEmail(std::string_view email, std::string_view subject, std::string_view body);
    static std::string EscapeUrl(std::string_view text);
};

}  // namespace game
