#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace OrbiskSDK::Core::Adapters::GameServer {
class Notification;
}

namespace OrbiskSDK::Samples::Scripts::GameServer {

class LeaderboardScroller;
class NotificationScroller;
class PlayerInfo;
class TournamentScroller;
namespace Avatar {
class AvatarScroller;
}

/// Shows how a game uses the game server, in four tabs. Without a game-server adapter the tabs stay empty.
class GameServerExample : public engine::Component {
public:
    static constexpr char kSceneName[] = "GameServerScene";

    // Authored.
    engine::Ref<engine::Transform> leaderboardContainer, tournamentContainer;
    engine::Ref<engine::Button> btnLeaderboard, btnTournament, btnAvatar, btnNotification;
    engine::Ref<LeaderboardScroller> scrollerLeaderboards;
    engine::Ref<TournamentScroller> scrollerTournaments;
    engine::Ref<NotificationScroller> scrollerNotifications;
    engine::Ref<Avatar::AvatarScroller> scrollerAvatar;
    engine::Ref<PlayerInfo> playerInfo;

    /// Opens the button's tab. A list loads at its first opening, and the avatars at every one.
    void OnButtonClick(engine::Ref<engine::Button> button);
    void OnGetLeaderboardsClick();
    void OnGetTournamentsClick();
    void OnGetNotificationsClick();
    void OnGoBackClick();
    void OnReceivedNotification(const Core::Adapters::GameServer::Notification& notification);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void FetchAvatars();
};

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
