#pragma once

#include "services_sdk/adapters/game_server/game_server_adapter.h"
#include "services_sdk/samples/game_server/scroll_data_source.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace OrbiskSDK::Samples::Scripts::GameServer {

class LeaderboardCell : public CellItem<server::Leaderboard> {
public:
    // Authored.
    engine::Ref<engine::Label> txtId, txtTitle, txtDescription, txtCreateDate;

    void Configure(const server::Leaderboard& item, int index) override;
};

/// One place in the ranking of a leaderboard or a tournament.
class LeaderboardRecordCell : public CellItem<server::LeaderboardRecord> {
public:
    // Authored.
    engine::Ref<engine::Label> txtUsername, txtRank, txtScore;
    engine::Ref<engine::Image> imageAvatar;

    void Configure(const server::LeaderboardRecord& item, int index) override;
};

class TournamentCell : public CellItem<server::Tournament> {
public:
    // Authored.
    engine::Ref<engine::Label> txtId, txtTitle, txtDescription, txtStartDate, txtEndDate;
    engine::Ref<engine::Button> btnJoin, btnSubmitScore;

    /// Joins the tournament if it is open.
    void Configure(const server::Tournament& item, int index) override;
    void OnJoinClick() override;

private:
    void ShowJoined(bool joined);
};

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
