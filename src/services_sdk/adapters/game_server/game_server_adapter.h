/*
 * Sets out what a game server client must offer: a user and session, a socket for notifications,
 * leaderboards, tournaments and a stored list of notifications. Calls that go to the server return
 * a Task, while the plain getters answer from what the adapter holds. Long lists come in pages,
 * and the cursor from one result is passed to the next call.
 */
#pragma once

#include <memory>

#include "platform/core/task.h"
#include "services_sdk/adapters/adapter.h"
#include "services_sdk/adapters/game_server/leaderboards.h"
#include "services_sdk/adapters/game_server/notifications.h"
#include "services_sdk/adapters/game_server/user.h"
#include "services_sdk/data/contracts.h"
#include "services_sdk/data/game_server_config.h"

namespace OrbiskSDK {

namespace server = Core::Adapters::GameServer;

/// A client of the publisher's game server. The game installs none.
class IGameServerAdapter : public virtual IAdapter, public IStarter<GameServerConfig> {
public:
    // The default type lets Task<> stand for a call that ends without a value.
    template <class T = std::monostate>
    using Task = platform::Task<T>;
    using Cursor = server::OptionalText;
    using Ids = std::vector<std::string>;
    using Metadata = std::optional<Dictionary>;
    using Time = std::optional<int64_t>;
    using UserPtr = std::shared_ptr<server::User>;

    // Listeners get a reference, so one that needs the notification after its callback returns
    // must copy it.
    virtual engine::Event<const server::Notification&>& OnReceivedNotification() = 0;
    // The pointer is shared, so a change made through it is seen by every holder of the same user.
    // It can be empty, so test it before use.
    virtual UserPtr User() const = 0;
    virtual void SetUser(UserPtr user) = 0;
    virtual std::string DefaultLeaderboardId() const = 0;
    // Turns a leaderboard type into the id that the calls below expect.
    virtual std::string GetLeaderboardIdBy(server::LeaderboardType type) const = 0;

    virtual Task<> AuthenticateIfRequired() = 0;
    virtual Task<UserPtr> FetchUser() = 0;
    // Absent metadata is distinct from an empty dictionary here, so an implementation can tell the
    // two apart.
    virtual Task<> UpdateUser(const std::string& username, const std::string& displayName, const std::string& avatarUrl,
                              const Metadata& metadata) = 0;
    virtual Task<bool> ConnectSocket() = 0;

    virtual Task<server::LeaderboardList> GetLeaderboards(bool byCountry) = 0;
    // A page is at most limit records long. NextCursor and PrevCursor of the returned list have
    // the same type as the cursor taken here.
    virtual Task<server::LeaderboardRecordList> ListLeaderboardRecords(const std::string& leaderboardId,
                                                                       const Ids& ownerIds, Time expiry, int limit,
                                                                       const Cursor& cursor, bool byCountry) = 0;
    // Takes no owner ids, because the ranking is centred on the player.
    virtual Task<server::LeaderboardRecordList> ListLeaderboardRecordsAroundMe(const std::string& leaderboardId,
                                                                               Time expiry, int limit,
                                                                               const Cursor& cursor,
                                                                               bool byCountry) = 0;
    /// To the default leaderboard.
    virtual Task<server::LeaderboardRecord> SubmitScoreToLeaderboard(int64_t score, int64_t subScore,
                                                                     const Metadata& metadata) = 0;
    // Scores go in as 64-bit integers, but the record that comes back holds them as text.
    virtual Task<server::LeaderboardRecord> SubmitScoreToLeaderboard(const std::string& leaderboardId, int64_t score,
                                                                     int64_t subScore, const Metadata& metadata) = 0;

    virtual Task<server::TournamentList> GetTournaments(Time startTime, Time endTime, bool byCountry) = 0;
    virtual Task<server::TournamentRecordList> ListTournamentRecords(const std::string& tournamentId,
                                                                     const Ids& ownerIds, Time expiry, int limit,
                                                                     const Cursor& cursor, bool byCountry) = 0;
    virtual Task<server::TournamentRecordList> ListTournamentRecordsAroundMe(const std::string& tournamentId,
                                                                             Time expiry, int limit,
                                                                             const Cursor& cursor, bool byCountry) = 0;
    virtual Task<bool> JoinTournament(const std::string& tournamentId) = 0;
    // The answer is a LeaderboardRecord, as tournaments have no record type of their own.
    virtual Task<server::LeaderboardRecord> SubmitScoreToTournament(const std::string& tournamentId, int64_t score,
                                                                    int64_t subScore, const Metadata& metadata) = 0;

    virtual Task<server::NotificationList> ListNotifications(int limit, const Cursor& cursor) = 0;
    // Takes a batch of ids and gives one result for the whole batch.
    virtual Task<bool> DeleteNotifications(const Ids& notificationIds) = 0;
};

}  // namespace OrbiskSDK
