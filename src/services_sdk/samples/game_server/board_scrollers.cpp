/*
 * Loads leaderboards and tournaments through the game-server adapter, fills their rows, and opens
 * the ranking of a chosen board. Page requests go through Load, which shows the indicator, stores
 * the page and reloads the list. Presses come back from the cells through Delegate, so SetCell
 * sets it before filling the row. An adapter must be in place before these requests are made.
 */
#include "services_sdk/samples/game_server/board_scrollers.h"

#include "services_sdk/core/orbisk.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {
namespace {

constexpr int64_t kTestScore = 5;

Dictionary TestScoreMetadata() { return {{"iap", engine::RawJson{R"({"avatar_frame":10,"icon_type":3})"}}}; }

// Both watchers hang on the same task: the first logs a failure, the second turns it into a fault
// of the owner.
void WatchSubmission(const engine::Component* owner, const platform::Task<server::LeaderboardRecord>& submission) {
    WhenDone(owner, submission, [](const auto& answer) { LogFailureOf([&] { answer.Result(); }); });
    ReportFailure(owner, submission);
}

}  // namespace

void LeaderboardRankScroller::ShowLeaderboardRanks(const server::Leaderboard& leaderboard) {
    Write(txtLeaderboardId, leaderboard.Id);
    // CursorFor reads the page still held, before the answer to this request replaces it. Opening
    // board A, A again and then B sends no cursor, A's NextCursor and no cursor.
    const auto request = Orbisk::GameServerAdapter()->ListLeaderboardRecordsAroundMe(leaderboard.Id, {}, Limit,
                                                                                     CursorFor(leaderboard.Id), false);
    ReportFailure(this, Load(request));
}

void TournamentRankScroller::ShowTournamentRanks(const server::Tournament& tournament) {
    Write(txtTournamentId, tournament.Id);
    const auto request = Orbisk::GameServerAdapter()->ListTournamentRecordsAroundMe(tournament.Id, {}, Limit,
                                                                                    CursorFor(tournament.Id), false);
    ReportFailure(this, Load(request));
}

platform::Task<bool> LeaderboardScroller::GetLeaderboards() {
    // The returned task fails along with the request, so the caller has to watch it.
    return Load(Orbisk::GameServerAdapter()->GetLeaderboards(false));
}

void LeaderboardScroller::SetCell(engine::ListCell& cell, int index) {
    auto* board = dynamic_cast<LeaderboardCell*>(&cell);
    if (!board) return;
    board->Delegate = this;
    board->Configure(data.Leaderboards.at(index), index);
}

void LeaderboardScroller::OnSubmitScoreClick(CellItem<server::Leaderboard>& cell) {
    WatchSubmission(
        this, Orbisk::GameServerAdapter()->SubmitScoreToLeaderboard(cell.Item.Id, kTestScore, 0, TestScoreMetadata()));
}

void LeaderboardScroller::OnShowRanksClick(CellItem<server::Leaderboard>& cell) {
    // Shown first because a component in a hidden object may not have been created yet, and the
    // ranking's OnCreate finds the list that a finished load reloads.
    ShowRankList(true);
    rankScroller->ShowLeaderboardRanks(cell.Item);
}

platform::Task<bool> TournamentScroller::GetTournaments() {
    return Load(Orbisk::GameServerAdapter()->GetTournaments({}, {}, false));
}

void TournamentScroller::SetCell(engine::ListCell& cell, int index) {
    auto* tournament = dynamic_cast<TournamentCell*>(&cell);
    if (!tournament) return;
    tournament->Delegate = this;
    tournament->Configure(data.Tournaments.at(index), index);
}

void TournamentScroller::OnSubmitScoreClick(CellItem<server::Tournament>& cell) {
    WatchSubmission(
        this, Orbisk::GameServerAdapter()->SubmitScoreToTournament(cell.Item.Id, kTestScore, 0, TestScoreMetadata()));
}

void TournamentScroller::OnShowRanksClick(CellItem<server::Tournament>& cell) {
    ShowRankList(true);
    rankScroller->ShowTournamentRanks(cell.Item);
}

void TournamentScroller::OnJoinClick(CellItem<server::Tournament>& cell) {
    WhenDone(this, Orbisk::GameServerAdapter()->JoinTournament(cell.Item.Id), [this](const auto& answer) {
        answer.Result();  // Only its failure matters.
        // Reached only when the join did not fail. The rows are filled again from the page already
        // held, with no new request for the list.
        ReloadData();
    });
}

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
