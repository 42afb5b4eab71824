/*
 * Fills the rows for leaderboards, ranking records and tournaments from the item that a list hands
 * over. Texts are written at once, while avatars and join results arrive later through
 * WhenDoneForItem, which drops them once the row has been filled again. The buttons of a
 * tournament row follow from whether it can be entered and was joined.
 */
#include "services_sdk/samples/game_server/board_cells.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "platform/net/image_loader.h"
#include "services_sdk/core/orbisk.h"

namespace OrbiskSDK::Samples::Scripts::GameServer {
namespace {

constexpr char kDatePattern[] = "MM/dd/yyyy";

}  // namespace

void LeaderboardCell::Configure(const server::Leaderboard& item, int index) {
    CellItem::Configure(item, index);
    Write(txtId, item.Id);
    Write(txtTitle, item.GetTitle().value_or(""));
    Write(txtDescription, item.GetDescription().value_or(""));
    Write(txtCreateDate, item.CreateDateUtc().Format(kDatePattern));
}

void LeaderboardRecordCell::Configure(const server::LeaderboardRecord& item, int index) {
    // The base call must precede WhenDoneForItem: it raises the count by which late answers are
    // told apart, and raising it afterwards would drop this item's own picture.
    CellItem::Configure(item, index);
    Write(txtUsername, item.DisplayName().value_or(""));
    Write(txtRank, "#" + item.Rank);
    Write(txtScore, item.Score);

    const std::string url = item.AvatarUrl().value_or("");
    // The literal text "null" counts as no address, just like a missing or empty one.
    if (url.empty() || url == "null") return;
    WhenDoneForItem(platform::ImageLoader::Load(url),
                    [this](const auto& picture) { imageAvatar->SetSprite(picture.Result()); });
}

void TournamentCell::Configure(const server::Tournament& item, int index) {
    CellItem::Configure(item, index);
    Write(txtId, item.Id);
    Write(txtTitle, item.Title);
    Write(txtDescription, item.Description);
    Write(txtStartDate, "Start Date: " + item.StartDateUtc().Format(kDatePattern));
    Write(txtEndDate, "End Date: " + item.EndDateUtc().Format(kDatePattern));

    if (!item.CanEnter) return ShowJoined(false);
    WhenDoneForItem(Orbisk::GameServerAdapter()->JoinTournament(item.Id),
                    [this](const auto& joined) { ShowJoined(joined.Result()); });
}

void TournamentCell::ShowJoined(bool joined) {
    // An open tournament has Join on and Submit off before joining, and the reverse after; one
    // that cannot be entered has both off.
    btnJoin->SetInteractable(Item.CanEnter && !joined);
    // The answer may come while the list is hidden.
    Write(btnJoin->GetComponentInChildren<engine::Label>(engine::Inactive::Include), joined ? "Joined" : "Join");
    btnSubmitScore->SetInteractable(joined);
}

void TournamentCell::OnJoinClick() {
    if (Delegate) Delegate->OnJoinClick(*this);
}

}  // namespace OrbiskSDK::Samples::Scripts::GameServer
