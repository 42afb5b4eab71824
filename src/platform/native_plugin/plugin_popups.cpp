#include "platform/native_plugin/plugin_popups.h"

#include <fmt/format.h>

#include "engine/world/world.h"
#include "platform/device/device.h"
#include "platform/device/system_dialog.h"
#include "platform/device/url_opener.h"
#include "platform/net/reachability.h"
#include "platform/net/url.h"
#include "platform/store/store_page.h"

namespace platform::popups {
namespace {

using Kind = DialogButton::Kind;

std::string LabelOr(const std::string& label, const char* fallback) { return label.empty() ? fallback : label; }

}  // namespace

void ShowAlert(const std::string& title, const std::string& message) {
    SystemDialog::Show({"AlertDialog", title, message, {{"OkButton", "OK"}}});
}

void ShowForceUpdate(const std::string& title, const std::string& message) {
    const auto openStore = [] { OpenUrl(StorePageUrl(Application::Identifier())); };
    SystemDialog::Show({"ForceUpdateDialog", title, message, {{"UpdateButton", "Update", openStore, Kind::Action}}});
}

void ShowNetworkOffline(const std::string& content, const std::string& buttonTitle) {
    const auto retry = [content, buttonTitle] {
        if (Reachability::Get().Status() == NetworkStatus::NotReachable) ShowNetworkOffline(content, buttonTitle);
    };
    SystemDialog::Show({"OfflineDialog", "Offline", content, {{"RetryButton", LabelOr(buttonTitle, "Retry"), retry}}});
}

void ShowBlocked(const std::string& title, const std::string& content, const std::string& warning,
                 const std::string& buttonTitle) {
    const auto quit = [] { engine::World::Current().RequestQuit(); };
    SystemDialog::Show({"BlockedDialog",
                        title,
                        warning.empty() ? content : content + "\n\n" + warning,
                        {{"QuitButton", LabelOr(buttonTitle, "Quit"), quit, Kind::Action}}});
}

void ShowContent(const std::string& title, const std::string& content, const std::string& buttonTitle,
                 const std::vector<Link>& links, std::function<void()> onAccept) {
    std::vector<DialogButton> buttons;
    for (const Link& link : links) {
        if (link.text.empty() || !IsWebUrl(link.url)) continue;
        const auto open = [url = link.url] { OpenUrl(url); };
        buttons.push_back({fmt::format("Link{}", buttons.size() + 1), link.text, open, Kind::Link});
    }
    buttons.push_back({"AcceptButton", LabelOr(buttonTitle, "OK"), std::move(onAccept)});
    SystemDialog::Show({"ContentDialog", title, content, std::move(buttons)});
}

}  // namespace platform::popups
