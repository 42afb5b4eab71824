#pragma once

#include <vector>

#include "engine/data/date_time.h"
#include "services_sdk/adapters/game_server/metadata.h"

namespace OrbiskSDK::Core::Adapters::GameServer {

/// The negative codes are the server's own; the others are the game's.
enum class NotificationCode {
    YouBanned = -8,
    SocketClosed = -7,
    FriendJoinedGame = -6,
    FriendWantToJoinGroup = -5,
    GroupJoinRequestAccepted = -4,
    UserAcceptedFriendInvite = -3,
    UserSentFriendInvite = -2,
    UserWantsToChat = -1,
    Announcement = 1,
    EarnedReward = 2,
    TournamentEnd = 3,
};

/// A message from the game server to the player.
class Notification {
public:
    std::string Id;
    NotificationCode Code{};
    std::string Subject;
    std::string SenderId;
    bool Persistent = false;
    std::string CreateTime;
    std::optional<Dictionary> ContentDict;

    /// A JSON object.
    const std::string& Content() const { return _content; }
    void SetContent(std::string content);
    engine::DateTime CreateUtcTime() const;
    OptionalText BundleId() const { return FindText(ContentDict, "bundle_id"); }
    void Fields(engine::FieldList& f);

private:
    std::string _content;
};

struct NotificationList {
    OptionalText CacheableCursor;
    std::vector<Notification> Notifications;

    void Fields(engine::FieldList& f);
};

}  // namespace OrbiskSDK::Core::Adapters::GameServer
