#pragma once

#include <functional>
#include <string>
#include <vector>

/// The local plugin's popups.
namespace platform::popups {

struct Link {
    std::string text;
    std::string url;
};

void ShowAlert(const std::string& title, const std::string& message);
/// It cannot be closed; its button opens the store page.
void ShowForceUpdate(const std::string& title, const std::string& message);
/// Its button closes it only once there is a connection.
void ShowNetworkOffline(const std::string& content, const std::string& buttonTitle);
/// It cannot be closed; its button quits.
void ShowBlocked(const std::string& title, const std::string& content, const std::string& warning,
                 const std::string& buttonTitle);
/// Links without a text or a web address are left out.
void ShowContent(const std::string& title, const std::string& content, const std::string& buttonTitle,
                 const std::vector<Link>& links, std::function<void()> onAccept);

}  // namespace platform::popups
