/*
 * Drives the game server sample screen by taps and checks what it shows, logs and asks for. A
 * scripted adapter takes the game server's place: it notes requests as they come and answers half
 * a second later, so a test taps, lets time run and then reads the noted calls in order. The
 * fixture brings the SDK online, installs that adapter and only then loads the scene, whose first
 * request for leaderboards is answered before a test body starts. Avatar lists come from the
 * loopback backend over real HTTP, so those tests wait for a condition instead of a fixed time.
 */
#include <fmt/format.h>

#include "content/samples/samples.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "platform/core/call_later.h"
#include "sdk_test.h"
#include "services_sdk/adapters/adapter_loader.h"
#include "services_sdk/adapters/base_adapter.h"
#include "services_sdk/core/utilities/utils.h"
#include "services_sdk/samples/game_server/avatar_scroller.h"
#include "services_sdk/samples/game_server/board_scrollers.h"
#include "services_sdk/samples/game_server/game_server_example.h"
#include "services_sdk/samples/game_server/notification_scroller.h"
#include "services_sdk/samples/game_server/player_info.h"

namespace sdk_test {
namespace {

using namespace OrbiskSDK;
using namespace Samples::Scripts::GameServer;
using namespace testing;

// Lets the fixed pages be written as JSON text. Metadata in them is itself JSON inside a string,
// hence the escaped quotes.
template <class T>
T Read(const std::string& json) {
    return engine::FromJson<T>(json, kDefaultJsonForm);
}

/// Answers half a second later from fixed pages, and notes what it was asked.
class ScriptedServer : public BaseAdapter<ScriptedServer>, public IGameServerAdapter {
public:
    // Requests in the order they were made, not the order they were answered, since Answer notes a
    // call before its delay begins.
    std::vector<std::string> calls;
    // Passed along with the answers. A test that sets it in its body still has the good page from
    // the fixture's first load on screen when the failure comes.
    std::string error;
    // What DeleteNotifications answers. It is read at the call, so a test can change it between
    // two clicks and get a different answer for each.
    bool deletes = true;

    void StartWith(const GameServerConfig&) override {}
    engine::Event<const server::Notification&>& OnReceivedNotification() override { return _onNotification; }
    UserPtr User() const override { return _user; }
    void SetUser(UserPtr user) override { _user = std::move(user); }

    Task<> UpdateUser(const std::string& username, const std::string& displayName, const std::string& avatarUrl,
                      const Metadata&) override {
        return Answer(fmt::format("update {} {} {}", username, displayName, avatarUrl), std::monostate());
    }
    // Board 0 has a date and a title inside its metadata, board 1 has an id alone, so one page
    // covers cells with and without these parts.
    Task<server::LeaderboardList> GetLeaderboards(bool) override {
        return Answer("boards", Read<server::LeaderboardList>(R"({"leaderboards": [
            {"id": "deep", "create_time": "2025-01-31T10:00:00Z", "metadata": "{\"title\": \"Deepest dig\"}"},
            {"id": "fast"}]})"));
    }
    Task<server::LeaderboardRecordList> ListLeaderboardRecordsAroundMe(const std::string& id, Time, int limit,
                                                                       const Cursor& cursor, bool) override {
        return Ranks<server::LeaderboardRecordList>(id, limit, cursor);
    }
    Task<server::LeaderboardRecord> SubmitScoreToLeaderboard(const std::string& id, int64_t score, int64_t,
                                                             const Metadata& metadata) override {
        return Answer(fmt::format("score {} {} {}", id, score, engine::ToJson(metadata)), server::LeaderboardRecord());
    }
    // For "open", 23:30 on 1 March plus 3600 seconds is 00:30 on 2 March, so the end date is a day
    // after the start date. "shut" has no can_enter.
    Task<server::TournamentList> GetTournaments(Time, Time, bool) override {
        return Answer("tournaments", Read<server::TournamentList>(R"({"tournaments": [
            {"id": "open", "can_enter": true, "start_time": "2025-03-01T23:30:00Z", "duration": 3600},
            {"id": "shut"}]})"));
    }
    Task<server::TournamentRecordList> ListTournamentRecordsAroundMe(const std::string& id, Time, int limit,
                                                                     const Cursor& cursor, bool) override {
        return Ranks<server::TournamentRecordList>(id, limit, cursor);
    }
    Task<bool> JoinTournament(const std::string& id) override { return Answer("join " + id, true); }
    Task<server::LeaderboardRecord> SubmitScoreToTournament(const std::string& id, int64_t, int64_t,
                                                            const Metadata&) override {
        return Answer("tournament score " + id, server::LeaderboardRecord());
    }
    // Thirty items, n0 to n29, make the list reuse its cells while scrolling. Their time is
    // reckoned back from the moment of the request, which keeps the age shown at two hours.
    Task<server::NotificationList> ListNotifications(int, const Cursor&) override {
        server::NotificationList page;
        for (int index = 0; index < 30; ++index) {
            page.Notifications.emplace_back().Id = fmt::format("n{}", index);
            page.Notifications.back().CreateTime = engine::DateTime::UtcNow().AddHours(-2).ToIso();
        }
        return Answer("notifications", page);
    }
    // Notes the first id alone; an empty list would throw from at().
    Task<bool> DeleteNotifications(const Ids& ids) override { return Answer("delete " + ids.at(0), deletes); }

    // The samples ask for none of these.
    std::string DefaultLeaderboardId() const override { return {}; }
    std::string GetLeaderboardIdBy(server::LeaderboardType) const override { return {}; }
    Task<> AuthenticateIfRequired() override { return {}; }
    Task<UserPtr> FetchUser() override { return {}; }
    Task<bool> ConnectSocket() override { return {}; }
    Task<server::LeaderboardRecord> SubmitScoreToLeaderboard(int64_t, int64_t, const Metadata&) override { return {}; }
    Task<server::LeaderboardRecordList> ListLeaderboardRecords(const std::string&, const Ids&, Time, int, const Cursor&,
                                                               bool) override {
        return {};
    }
    Task<server::TournamentRecordList> ListTournamentRecords(const std::string&, const Ids&, Time, int, const Cursor&,
                                                             bool) override {
        return {};
    }

private:
    // The scripted requests end here. The result is taken by value, so a later change to the
    // script does not reach an answer that is still pending.
    template <class T>
    Task<T> Answer(std::string call, T result) {
        calls.push_back(std::move(call));
        return platform::AnswerLater(0.5, std::move(result), error);
    }

    // The page names "p2" as its next cursor, so a list that remembers it asks for "p2" the next
    // time. A request without a cursor is noted with "-", as in "ranks deep 100 -".
    template <class Page>
    Task<Page> Ranks(const std::string& id, int limit, const Cursor& cursor) {
        return Answer(fmt::format("ranks {} {} {}", id, limit, cursor.value_or("-")),
                      Read<Page>(R"({"next_cursor": "p2",
            "records": [{"rank": "7", "score": "90", "metadata": "{\"display_name\": \"Mole\", \"avatar_url\": \"null\"}"}]})"));
    }

    engine::Event<const server::Notification&> _onNotification;
    // Handed out as a shared pointer by User(), so a test can change a field such as AvatarUrl in
    // place before it opens a tab.
    UserPtr _user = std::make_shared<server::User>("u1", "digger", "d1", "en", "NZ", "UTC");
};

class GameServerSampleTest : public BackendTest {
protected:
    // The order matters: the adapter has to be in place before the scene loads and sends its first
    // request, and the scenes have to be registered before LoadNow looks one up by name. The last
    // second outlasts the half-second answer.
    GameServerSampleTest() {
        StartOnline();
        RunFor(2);  // The SDK's splash.
        AdapterLoader::Install<IGameServerAdapter, ScriptedServer>("Server");
        content::samples::RegisterScenes();
        engine::Scenes::LoadNow(GameServerExample::kSceneName, engine::LoadMode::Additive);
        RunFor(1);
    }

    static ScriptedServer& Server() { return *ScriptedServer::Instance(); }
    static GameServerExample& Screen() { return *engine::FindComponent<GameServerExample>(); }
    // Empties the record as it returns it, so a later check sees only the requests made since.
    static std::vector<std::string> TakeCalls() { return std::exchange(Server().calls, {}); }

    /// Taps, and waits for the server.
    void Use(std::string_view button) {
        TapObject(button);
        // Long enough for two answers in a row: the tournament page and the join that follows it
        // take 0.5 seconds each, 1.0 in all.
        RunFor(1.2f);
    }

    // Looks a cell up by the item it shows, since reused cells have no fixed order. An item
    // scrolled out of view may have no cell; that throws and fails the test instead of returning
    // the wrong one.
    template <class Cell>
    static Cell& CellAt(int index) {
        const auto cells = engine::FindComponents<Cell>();
        const auto cell = std::ranges::find_if(cells, [index](const auto& c) { return c->Index == index; });
        if (cell == cells.end()) throw std::out_of_range("no cell shows this item");
        return **cell;
    }
};

TEST_F(GameServerSampleTest, LeaderboardsLoadOnceTakeAScoreAndOpenTheirRanks) {
    // The boards are loaded already, so tapping their tab must not add a second "boards" to the
    // calls.
    Use("LeaderboardTab");
    EXPECT_THAT(engine::ui::VisibleTexts(), IsSupersetOf({"u1", "d1", "Deepest dig", "01/31/2025"}));
    Use("SubmitButton");
    Use("RanksButton");
    EXPECT_THAT(engine::ui::VisibleTexts(),
                AllOf(IsSupersetOf({"deep", "#7", "Mole", "90"}), Not(Contains("Deepest dig"))));
    Use("CloseButton");
    // Opening the same board's ranks again goes on from the cursor "p2" of the first page. The
    // other board, opened below, has to begin without a cursor.
    Use("RanksButton");
    Use("CloseButton");
    // Called directly, because the buttons of the cells share their names and a tap by name cannot
    // pick the second board's.
    CellAt<LeaderboardCell>(1).OnShowRanksClick();
    EXPECT_THAT(TakeCalls(), ElementsAre("boards", R"(score deep 5 {"iap":{"avatar_frame":10,"icon_type":3}})",
                                         "ranks deep 100 -", "ranks deep 100 p2", "ranks fast 100 -"));
}

TEST_F(GameServerSampleTest, OpenTournamentsAreJoinedAlsoWhenTheirTabWasLeftMeanwhile) {
    // TapObject lets only a few frames pass, so the tab is left while the tournament page is still
    // on its way. Page and join then finish during the wait of the next line.
    TapObject("TournamentTab");
    Use("LeaderboardTab");
    Use("TournamentTab");
    EXPECT_THAT(engine::ui::VisibleTexts(), IsSupersetOf({"Joined", "Join", "End Date: 03/02/2025"}));
    // Item 1 is "shut", which cannot be entered, so neither joining nor submitting is offered.
    EXPECT_FALSE(CellAt<TournamentCell>(1).btnJoin->Interactable());
    EXPECT_FALSE(CellAt<TournamentCell>(1).btnSubmitScore->Interactable());
    Use("SubmitButton");
    Use("RanksButton");
    EXPECT_THAT(TakeCalls(),
                ElementsAre("boards", "tournaments", "join open", "tournament score open", "ranks open 100 -"));
}

TEST_F(GameServerSampleTest, AFailedLoadKeepsThePageAndOnlyTheBoardsPassItsErrorOn) {
    Server().error = "server down";
    Use("RefreshButton");
    EXPECT_EQ(Screen().scrollerLeaderboards->State(), ScrollerViewState::Failed);
    EXPECT_THAT(engine::ui::VisibleTexts(), AllOf(Contains("Deepest dig"), Not(Contains("Loading..."))));
    // Taken before the other tab is opened, so the one fault counted is that of the boards.
    EXPECT_EQ(TakeFaults(), 1);
    Use("NotificationTab");
    EXPECT_EQ(Screen().scrollerNotifications->State(), ScrollerViewState::Failed);
}

TEST_F(GameServerSampleTest, AReusedCellDeletesWhatItShowsAndOnlyARealDeletionIsLogged) {
    Use("NotificationTab");
    EXPECT_THAT(engine::ui::VisibleTexts(), Contains("2 hours ago"));
    // Position 0 is the end of the list, which brings items 28 and 29 into cells.
    Screen().scrollerNotifications->GetComponentInChildren<engine::ScrollView>()->SetVerticalPosition(0);
    Step(2);
    // Drops the requests made so far, which leaves just the deletions to compare.
    TakeCalls();
    CellAt<NotificationCell>(29).OnDeleteClick();
    Server().deletes = false;
    CellAt<NotificationCell>(28).OnDeleteClick();
    RunFor(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("delete n29", "delete n28"));
    EXPECT_EQ(Logged("Notification n29 is deleted successfully"), 1);
    // The wider search also finds a single entry, so the refused deletion of n28 left none.
    EXPECT_EQ(Logged("is deleted successfully"), 1);

    // A prize is logged only if its text can be read as a number: "250" is, while "many", a
    // missing prize and text that is not JSON are passed over without an entry.
    for (const char* content : {R"({"prize": "250"})", R"({"prize": "many"})", "{}", "not json"}) {
        server::Notification reward;
        reward.Code = server::NotificationCode::EarnedReward;
        reward.SetContent(content);
        Server().OnReceivedNotification().Raise(reward);
    }
    EXPECT_EQ(Logged("User earned prize 250 coins."), 1);
    EXPECT_EQ(Logged("User earned prize"), 1);
}

TEST_F(GameServerSampleTest, ThePickedAvatarIsMarkedAndSentWhateverItsFieldSays) {
    backend.Answer("/user/avatars", 200, R"({"avatars": ["a.png", "b.png", "c.png"]})");
    // The tab marks the cell whose address equals the user's, so this has to be set before the tab
    // opens; "c.png" is item 2.
    Server().User()->AvatarUrl = "c.png";
    TapObject("AvatarTab");
    ASSERT_TRUE(Await([] { return Screen().scrollerAvatar->State() == ScrollerViewState::Loaded; }));
    const auto isMarked = [](int index) { return CellAt<Avatar::AvatarCell>(index).tick->IsActiveAndEnabled(); };
    EXPECT_TRUE(isMarked(2) && !isMarked(0));

    // The tap finds the button of item 0, so the mark moves from "c.png" to "a.png", and the
    // update has to send that address. The text typed into the avatar field is ignored, while the
    // display name is taken from its field.
    Use("SelectButton");
    EXPECT_TRUE(isMarked(0) && !isMarked(2));
    Screen().playerInfo->txtFieldAvatar->SetText("typed.png");
    Screen().playerInfo->txDisplayName->SetText("Spoon");
    Use("UpdateButton");
    EXPECT_EQ(TakeCalls().back(), "update digger Spoon a.png");
    EXPECT_THAT(engine::ui::VisibleTexts(), Not(Contains("Loading...")));
}

TEST_F(GameServerSampleTest, AnAvatarCellShowsThePictureFromItsAddress) {
    const std::string file = folder.Root() + "/face.png";
    // The unusual size of 3 by 2 tells this picture from anything the cell may show before it
    // arrives.
    ASSERT_TRUE(engine::Texture(3, 2, engine::Color32{200, 0, 0, 255}).SavePng(file));
    backend.ServePicture(engine::files::Read(file));
    backend.Answer("/user/avatars", 200, fmt::format(R"({{"avatars": ["{}"]}})", backend.PictureUrl()));
    TapObject("AvatarTab");
    ASSERT_TRUE(Await([] { return Screen().scrollerAvatar->State() == ScrollerViewState::Loaded; }));

    // The picture may already have arrived during the tap, so wait for it rather than for a change.
    const engine::Ref<engine::Image> avatar = CellAt<Avatar::AvatarCell>(0).avatar;
    // The image may have no sprite or texture until the download ends, so both are checked before
    // the size.
    const auto showsPicture = [&] {
        const engine::SpritePtr sprite = avatar->GetSprite();
        return sprite && sprite->texture && sprite->texture->Width() == 3 && sprite->texture->Height() == 2;
    };
    ASSERT_TRUE(Await(showsPicture));
    // Pixel (2, 1) is the far corner, the last one in both directions.
    EXPECT_EQ(avatar->GetSprite()->texture->Pixel(2, 1).r, 200);
    EXPECT_TRUE(avatar->keepAspect);
}

TEST_F(GameServerSampleTest, ALateAnswerIsNotShownOnACellThatHasMovedOn) {
    Use("TournamentTab");
    TournamentCell& cell = CellAt<TournamentCell>(0);
    // Showing a tournament that can be entered starts a join. The cell is given "shut" before the
    // answer comes, so the answer must be dropped; otherwise it would enable the submit button for
    // the wrong tournament.
    cell.Configure(Read<server::Tournament>(R"({"id": "open", "can_enter": true})"), 0);
    cell.Configure(Read<server::Tournament>(R"({"id": "shut"})"), 0);
    RunFor(1);
    EXPECT_FALSE(cell.btnSubmitScore->Interactable());
}

TEST_F(SdkTest, GameServerRecordsDeriveTheirValuesFromTheirMetadata) {
    auto user = Read<server::User>(R"({"lang": "mi", "location": "NZ", "metadata": "{\"level\": 3}"})");
    // Unreadable text leaves the earlier metadata as it was, so level 3 is still there below.
    user.SetMetadata("not json");
    EXPECT_EQ(engine::ToJson(user.MetadataDict.at(server::MetadataType::Account)), R"({"level":3,"lang":"mi"})");
    // Both dictionaries start from the same metadata and add the language. This one also takes the
    // country from "location", and lists avatar and name even though the user has neither.
    EXPECT_EQ(engine::ToJson(user.MetadataDict.at(server::MetadataType::TournamentRecord)),
              R"({"level":3,"lang":"mi","avatar_url":"","country":"NZ","display_name":""})");
    user.SetMetadataBy(server::MetadataType::Account, {});
    EXPECT_TRUE(user.MetadataDict.at(server::MetadataType::Account).empty());

    server::LeaderboardRecord record;
    record.SetMetadata(R"({"lang": "en"})");
    // An unclosed brace is not valid JSON, so the language set before it survives.
    record.SetMetadata("{");
    EXPECT_EQ(record.Lang(), "en");
    // Until it is set, the country is absent, which differs from an empty text.
    EXPECT_EQ(record.Country(), std::nullopt);
    record.SetCountry("NZ");
    EXPECT_EQ(record.Country(), "NZ");
    EXPECT_EQ(Read<server::Notification>(R"({"content": "{\"bundle_id\": \"b\"}"})").BundleId(), "b");
}

}  // namespace
}  // namespace sdk_test
