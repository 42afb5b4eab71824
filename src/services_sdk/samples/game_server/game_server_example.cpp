/*
 * Runs the four tabs of the game-server screen. Pressing a tab shows its content, hides the others
 * and starts a load where one is due; OnStart opens the first tab by raising its button's own
 * event, which relies on the handlers added in OnCreate. The player panel holds the user by shared
 * pointer, so a picked avatar is written into that object. Notifications are heard only while the
 * component is enabled.
 */
#include "services_sdk/samples/game_server/game_server_example.h"

#include <fmt/format.h>

#include "engine/ui/button.h"
#include "engine/world/scene.h"
#include "services_sdk/core/orbisk.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/samples/game_server/avatar_scroller.h"
#include "services_sdk/samples/game_server/board_scrollers.h"
#include "services_sdk/samples/game_server/notification_scroller.h"
#include "services_sdk/samples/game_server/player_info.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {
namespace {

std::shared_ptr<server::User> CurrentUser() {
    const auto adapter = Orbisk::GameServerAdapter();
    return adapter ? adapter->User() : nullptr;
}

}  // namespace

void GameServerExample::OnCreate() {
    for (const engine::Ref<engine::Button>& tab : {btnLeaderboard, btnTournament, btnAvatar, btnNotification}) {
        // The handler keeps its own copy of tab, since the loop's reference ends with the loop.
        tab->onClick.Add(this, [this, tab] { OnButtonClick(tab); });
    }
}

void GameServerExample::OnEnable() {
    const auto adapter = Orbisk::GameServerAdapter();
    if (adapter) adapter->OnReceivedNotification().Add(this, &GameServerExample::OnReceivedNotification);
}

void GameServerExample::OnDisable() {
    const auto adapter = Orbisk::GameServerAdapter();
    if (adapter) adapter->OnReceivedNotification().Remove(this, &GameServerExample::OnReceivedNotification);
}

void GameServerExample::OnStart() {
    if (const auto user = CurrentUser()) {
        OrbiskLogger::Log("Game-server user id: " + user->Id);
        OrbiskLogger::Log("Game-server user name: " + user->Username);
        if (playerInfo) playerInfo->Setup(user);
    }
    tournamentContainer->GetObject().SetActive(false);
    scrollerNotifications->GetObject().SetActive(false);
    btnLeaderboard->onClick.Raise();
}

void GameServerExample::OnButtonClick(engine::Ref<engine::Button> button) {
    // The tab is switched on before its load begins, because a list's OnCreate must find its
    // RecyclingList before a finished load can reload it.
    tournamentContainer->GetObject().SetActive(button == btnTournament);
    scrollerNotifications->GetObject().SetActive(button == btnNotification);
    leaderboardContainer->GetObject().SetActive(button == btnLeaderboard);
    scrollerAvatar->GetObject().SetActive(button == btnAvatar);

    // Loading, Loaded and Failed all count as opened, so a list that failed is not asked for again
    // here. Without an adapter the state stays None and the next opening tries again.
    constexpr auto kNeverLoaded = ScrollerViewState::None;
    if (button == btnLeaderboard && scrollerLeaderboards->State() == kNeverLoaded) OnGetLeaderboardsClick();
    if (button == btnTournament && scrollerTournaments->State() == kNeverLoaded) OnGetTournamentsClick();
    if (button == btnNotification && scrollerNotifications->State() == kNeverLoaded) OnGetNotificationsClick();
    if (button == btnAvatar) FetchAvatars();
}

void GameServerExample::FetchAvatars() {
    const auto user = CurrentUser();
    if (!user) return;
    // Holds the panel and not this, as the scroller keeps the callback; the check covers a panel
    // that is gone by the time of a pick.
    scrollerAvatar->FetchAvatars(user->AvatarUrl, [panel = playerInfo](const Avatar::AvatarViewModel& avatar) {
        if (panel) panel->SetAvatar(avatar.Url);
    });
}

void GameServerExample::OnGetLeaderboardsClick() {
    if (Orbisk::GameServerAdapter()) ReportFailure(this, scrollerLeaderboards->GetLeaderboards());
}

void GameServerExample::OnGetTournamentsClick() {
    if (Orbisk::GameServerAdapter()) ReportFailure(this, scrollerTournaments->GetTournaments());
}

void GameServerExample::OnGetNotificationsClick() {
    // The returned task can be dropped because it gives false instead of failing.
    if (Orbisk::GameServerAdapter()) scrollerNotifications->ListNotifications();
}

void GameServerExample::OnGoBackClick() { engine::Scenes::Unload(kSceneName); }

void GameServerExample::OnReceivedNotification(const server::Notification& notification) {
    if (notification.Code != server::NotificationCode::EarnedReward) return;
    // A prize text of "50" logs "User earned prize 50 coins."; content without a whole number logs
    // nothing.
    const std::optional<int> prize = Utils::ParseInt(server::FindText(notification.ContentDict, "prize").value_or(""));
    if (prize) OrbiskLogger::Log(fmt::format("User earned prize {} coins.", *prize));
}

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
