#pragma once

// The lists of leaderboards and of tournaments, each with the list that ranks the players around this one.

#include "services_sdk/samples/game_server/board_cells.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {

template <class Page>
class RankScroller : public ScrollDataSource<Page> {
public:
    static constexpr int Limit = 100;

    int GetItemCount() override { return static_cast<int>(this->data.Records.size()); }
    void SetCell(engine::ListCell& cell, int index) override {
        auto* recordCell = dynamic_cast<LeaderboardRecordCell*>(&cell);
        if (recordCell) recordCell->Configure(this->data.Records.at(index), index);
    }

protected:
    /// Opening a board again goes on to its next page. Another board starts afresh, as a cursor belongs to one board.
    server::OptionalText CursorFor(const std::string& boardId) {
        if (std::exchange(_boardId, boardId) != boardId) this->data.NextCursor.reset();
        return this->data.NextCursor;
    }

private:
    std::string _boardId;
};

class LeaderboardRankScroller : public RankScroller<server::LeaderboardRecordList> {
public:
    // Authored.
    engine::Ref<engine::Label> txtLeaderboardId;

    void ShowLeaderboardRanks(const server::Leaderboard& leaderboard);
};

class TournamentRankScroller : public RankScroller<server::TournamentRecordList> {
public:
    // Authored.
    engine::Ref<engine::Label> txtTournamentId;

    void ShowTournamentRanks(const server::Tournament& tournament);
};

/// A list of boards, which gives way to the ranking of one of them.
template <class Page, class Board, class Ranks>
class BoardScroller : public ScrollDataSource<Page>, public ICellDelegate<CellItem<Board>> {
public:
    // Authored. It must not lie under this list's view, which is hidden while it shows.
    engine::Ref<Ranks> rankScroller;

    void OnRankListCloseClick() { ShowRankList(false); }

protected:
    void OnCreate() override {
        ScrollDataSource<Page>::OnCreate();
        rankScroller->GetObject().SetActive(false);
    }

    void ShowRankList(bool isShown) {
        this->scroller->GetObject().SetActive(!isShown);
        rankScroller->GetObject().SetActive(isShown);
    }
};

class LeaderboardScroller
    : public BoardScroller<server::LeaderboardList, server::Leaderboard, LeaderboardRankScroller> {
public:
    platform::Task<bool> GetLeaderboards();

    int GetItemCount() override { return static_cast<int>(data.Leaderboards.size()); }
    void SetCell(engine::ListCell& cell, int index) override;
    void OnSubmitScoreClick(CellItem<server::Leaderboard>& cell) override;
    void OnShowRanksClick(CellItem<server::Leaderboard>& cell) override;
};

class TournamentScroller : public BoardScroller<server::TournamentList, server::Tournament, TournamentRankScroller> {
public:
    platform::Task<bool> GetTournaments();

    int GetItemCount() override { return static_cast<int>(data.Tournaments.size()); }
    void SetCell(engine::ListCell& cell, int index) override;
    void OnSubmitScoreClick(CellItem<server::Tournament>& cell) override;
    void OnShowRanksClick(CellItem<server::Tournament>& cell) override;
    void OnJoinClick(CellItem<server::Tournament>& cell) override;
};

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
