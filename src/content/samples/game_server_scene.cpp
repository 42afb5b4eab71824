/*
 * Builds the scene that shows boards, contests, an inbox and avatars from the game server, with a
 * player panel and a row of tabs above the pages. BuildGameServerScene creates the
 * GameServerExample first, because the later builders store their parts in its fields and attach
 * its methods to buttons. Each list comes from AddList and a CellKind, whose build function lays
 * out one cell as a template for the list to repeat. The cells' text lines stay empty here, for
 * their components to fill.
 */
#include "content/art/ui_kit.h"
#include "content/samples/samples.h"
#include "content/screens/sorting.h"
#include "engine/world/scene.h"
#include "engine/world/template.h"
#include "services_sdk/samples/game_server/avatar_scroller.h"
#include "services_sdk/samples/game_server/board_scrollers.h"
#include "services_sdk/samples/game_server/game_server_example.h"
#include "services_sdk/samples/game_server/notification_scroller.h"
#include "services_sdk/samples/game_server/player_info.h"

namespace content::samples {
namespace {

using namespace palette;
using namespace OrbiskSDK::Samples::Scripts::GameServer;
using Avatar::AvatarCell;
using Avatar::AvatarScroller;
using engine::Vector2;
using kit::Node;
namespace align = engine::align;

constexpr float kButtonHeight = 52;
/// The room above a list, for its heading and its button.
constexpr float kListHead = 60;

/// A line of the server's own text, whose angle brackets are no tags.
kit::Widget<engine::Label> Line(Node parent, std::string name, Vector2 corner, float size = kit::kCaption,
                                float width = 300) {
    // The height follows the font size, with a small margin, so larger text needs no height of its
    // own.
    const auto line = kit::PlainText(parent, std::move(name), "", size).Size(width, size + kit::kSmall);
    line->style.rich = false;
    // The corner counts downwards: {16, 38} lies 16 to the right of the parent's top left and 38
    // below it, hence the minus. A caller may still chain another Align or At, which replaces this
    // one.
    return line.Align(align::kLeft).At(align::kTopLeft, {corner.x, -corner.y});
}

kit::Widget<engine::Button, kit::Captioned> SmallButton(Node parent, std::string name, std::string caption,
                                                        engine::Color color = kBlue) {
    const auto button = kit::TextButton(parent, std::move(name), std::move(caption), color).Size(124, kButtonHeight);
    button.label->style.size = kit::kCaption;
    return button;
}

/// The buttons of a cell or a list stand one below the other on its right.
template <class Owner, class Action>
engine::Button& AddAction(Node parent, int place, const std::string& caption, Owner& owner, Action action) {
    // The caption also names the node, so "Ranks" makes "RanksButton".
    const auto button = SmallButton(parent, caption + "Button", caption);
    // Place 0 sits just under the parent's top, and each further place lies 52 and one gap lower.
    // Two actions with the same place would cover each other.
    button.At(align::kTopRight, {-kit::kSmall, -kit::kTight - place * (kButtonHeight + kit::kTight)});
    // The owner need not sit on the parent: the refresh buttons hang on a list but call the
    // screen.
    button->onClick.AddAuthored(&owner, action);
    return *button;
}

// Cells.

template <class Cell>
Cell& StartCell(Node root) {
    root.Rect();
    // The card is the first child, so that the texts and buttons which the callers add later lie
    // over it.
    kit::Card(root, "Card").Stretch();
    return root.Add<Cell>();
}

// What the leaderboard and tournament cells have in common. The class must have the three text
// fields and OnShowRanksClick. Ranks takes place 0, so the callers count their own buttons from 1.
template <class Cell>
Cell& StartBoardCell(Node root) {
    Cell& cell = StartCell<Cell>(root);
    cell.txtTitle = Line(root, "Title", {16, 8}, kit::kBody);
    cell.txtDescription = Line(root, "Description", {16, 38});
    cell.txtId = Line(root, "Id", {16, 62}).Tint(kDarkGrey);
    AddAction(root, 0, "Ranks", cell, &Cell::OnShowRanksClick);
    return cell;
}

void BuildLeaderboardCell(engine::SceneObject& root) {
    auto& cell = StartBoardCell<LeaderboardCell>(root);
    cell.txtCreateDate = Line(root, "Created", {16, 86}).Tint(kDarkGrey);
    AddAction(root, 1, "Submit", cell, &LeaderboardCell::OnSubmitScoreClick);
}

void BuildTournamentCell(engine::SceneObject& root) {
    auto& cell = StartBoardCell<TournamentCell>(root);
    cell.txtStartDate = Line(root, "Start", {16, 108});
    cell.txtEndDate = Line(root, "End", {16, 134});
    cell.btnSubmitScore = AddAction(root, 1, "Submit", cell, &TournamentCell::OnSubmitScoreClick);
    cell.btnJoin = AddAction(root, 2, "Join", cell, &TournamentCell::OnJoinClick);
}

void BuildRecordCell(engine::SceneObject& root) {
    auto& cell = StartCell<LeaderboardRecordCell>(root);
    // The columns run from left to right without touching: the rank from 16 to 80, the avatar from
    // 84 to 132, the name from 144 to 354. Widening one means moving those after it.
    cell.txtRank = Line(root, "Rank", {16, 18}, kit::kBody, 64);
    cell.imageAvatar = kit::Icon(root, "worker", 48).At(align::kLeft, {84, 0});
    cell.txtUsername = Line(root, "Name", {144, 18}, kit::kBody, 210);
    cell.txtScore =
        Line(root, "Score", {0, 0}, kit::kBody, 100).Align(align::kRight).At(align::kRight, {-kit::kGap, 0});
}

void BuildNotificationCell(engine::SceneObject& root) {
    auto& cell = StartCell<NotificationCell>(root);
    cell.txtSubject = Line(root, "Subject", {16, 8}, kit::kBody);
    cell.txtId = Line(root, "Id", {16, 38}).Tint(kDarkGrey);
    cell.txtCreateDate = Line(root, "Created", {16, 62}).Tint(kDarkGrey);
    AddAction(root, 0, "Delete", cell, &NotificationCell::OnDeleteClick);
}

void BuildAvatarCell(engine::SceneObject& root) {
    auto& cell = StartCell<AvatarCell>(root);
    cell.frame = kit::Card(root, "Frame", kLightGrey).Size(92).At(align::kLeft, {kit::kGap, 0});
    // The picture is a child of the frame, so the frame's field must be set before this line reads
    // it.
    cell.avatar = kit::Icon(*cell.frame, "worker", 72);
    cell.tick = kit::Icon(root, "check", 48).Tint(kGreen);
    cell.selectButton = SmallButton(root, "SelectButton", "Select").At(align::kRight, {-kit::kSmall, 0});
}

// Lists.

struct CellKind {
    // Names the template, so two kinds with different build functions need different names. Both
    // rank lists share one kind.
    const char* name;
    void (*build)(engine::SceneObject&);
    // The same for each cell of a list, so it must hold the lowest line and the whole stack of
    // buttons. The tournament cell has three buttons of 52, which makes 156 plus the gaps, within
    // its 176; a fourth would not fit.
    float height;
};

constexpr CellKind kLeaderboardCell{"LeaderboardCell", BuildLeaderboardCell, 120};
constexpr CellKind kTournamentCell{"TournamentCell", BuildTournamentCell, 176};
constexpr CellKind kRecordCell{"LeaderboardRecordCell", BuildRecordCell, 66};
constexpr CellKind kNotificationCell{"NotificationCell", BuildNotificationCell, 98};
constexpr CellKind kAvatarCell{"AvatarCell", BuildAvatarCell, 110};

Node AddBusySign(Node parent) {
    const auto sign = kit::Pill(parent, "Loading").Size(200, 56).Hidden();
    kit::Text(sign, "Label", "Loading...", kit::kBody);
    return sign;
}

// Makes two levels: the outer object carries the source and the busy sign, the inner view carries
// the recycling list. The source is returned and stands for the outer object, so headings and
// buttons added to it land in the strip above the view and do not scroll.
template <class Source>
Source& AddList(Node parent, std::string name, const CellKind& cell) {
    const auto object = kit::Group(parent, std::move(name));
    const auto view = kit::ScrollColumn(object, "List").Stretch({0, 0, kListHead, 0});
    view.content->SetEnabled(false);  // The list places its cells itself.

    auto& list = view.Add<engine::RecyclingList>();
    list.cellTemplate = engine::Template::Define(cell.name, cell.build);
    list.cellHeight = cell.height;
    list.spacing = kit::kSmall;

    auto& source = object.Add<Source>();
    // Added after the view, so the sign lies over the cells while it shows.
    source.loadingObject = AddBusySign(object);
    return source;
}

void AddHeading(Node list, std::string text) { Line(list, "Heading", {8, 12}, kit::kLarge)->SetText(std::move(text)); }

/// Covers the heading of its boards with the name of the board whose ranks it shows, which it returns.
template <class Boards>
engine::Ref<engine::Label> AddRankHead(Boards& boards) {
    // The rank scroller must be set before this, as the head becomes its child and so comes and
    // goes with the rank list.
    const auto head = kit::Dimmer(*boards.rankScroller, "Head").Tint(kCream).AcrossTop(kListHead);
    AddAction(head, 0, "Close", boards, &Boards::OnRankListCloseClick);
    return Line(head, "Board", {8, 12}, kit::kLarge);
}

/// A list of boards beside its rank list, in a container that is named like its heading.
template <class Boards, class Ranks>
Boards& AddBoards(Node page, const std::string& heading, const CellKind& cell) {
    const auto container = kit::Group(page, heading);
    auto& boards = AddList<Boards>(container, "Boards", cell);
    AddHeading(boards, heading);
    // The ranks come second in the container, so they cover the boards when both are shown.
    boards.rankScroller = AddList<Ranks>(container, "Ranks", kRecordCell);
    return boards;
}

void AddPages(Node canvas, GameServerExample& screen) {
    // The head above leaves just this much: the player panel runs from 76 to 262, the tabs from
    // 270 to 322, and the pages begin at 330. Changing one of these heights means shifting what
    // lies below.
    const auto panel = kit::Panel(canvas, "Pages").Stretch({kit::kSmall, kit::kSmall, 330, kit::kSmall});
    const auto page = kit::Group(panel, "Page").Stretch(kit::kGap);

    auto& leaderboards =
        AddBoards<LeaderboardScroller, LeaderboardRankScroller>(page, "Leaderboards", kLeaderboardCell);
    // The two rank scrollers name this field differently, so each caller stores the label itself.
    leaderboards.rankScroller->txtLeaderboardId = AddRankHead(leaderboards);
    AddAction(leaderboards, 0, "Refresh", screen, &GameServerExample::OnGetLeaderboardsClick);
    screen.scrollerLeaderboards = leaderboards;
    // AddBoards returns the scroller, not the container, which is therefore reached as its parent.
    // A node put between the two would make this the wrong one. Switching the container covers
    // both the boards and their ranks.
    screen.leaderboardContainer = leaderboards.GetObject().Parent()->GetTransform();

    auto& tournaments = AddBoards<TournamentScroller, TournamentRankScroller>(page, "Tournaments", kTournamentCell);
    tournaments.rankScroller->txtTournamentId = AddRankHead(tournaments);
    AddAction(tournaments, 0, "Refresh", screen, &GameServerExample::OnGetTournamentsClick);
    screen.scrollerTournaments = tournaments;
    screen.tournamentContainer = tournaments.GetObject().Parent()->GetTransform();

    auto& notifications = AddList<NotificationScroller>(page, "Notifications", kNotificationCell);
    AddHeading(notifications, "Notifications");
    AddAction(notifications, 0, "Refresh", screen, &GameServerExample::OnGetNotificationsClick);
    screen.scrollerNotifications = notifications;

    screen.scrollerAvatar = AddList<AvatarScroller>(page, "Avatars", kAvatarCell);
    // The list is read back from the field set one line earlier, so the order of the two matters.
    AddHeading(*screen.scrollerAvatar, "Avatars");
}

// The screen's head.

PlayerInfo& AddPlayerInfo(Node canvas) {
    const auto panel = kit::Panel(canvas, "Player").AcrossTop(186, 76, kit::kSmall);
    auto& info = panel.Add<PlayerInfo>();
    Line(panel, "IdCaption", {20, 10}, kit::kCaption, 80)->SetText("User");
    info.txtId = Line(panel, "Id", {100, 10}, kit::kCaption, 400);
    Line(panel, "DeviceCaption", {20, 34}, kit::kCaption, 80)->SetText("Device");
    info.txtDeviceId = Line(panel, "Device", {100, 34}, kit::kCaption, 400);
    // The fields sit below the two caption lines, the first at 64 and the second at 118 from the
    // panel's top.
    info.txDisplayName = kit::TextField(panel, "DisplayName", "Display name")
                             .Size(350, kit::kTouchSize)
                             .At(align::kTopLeft, {kit::kGap, -64});
    info.txtFieldAvatar = kit::TextField(panel, "AvatarUrl", "Avatar address")
                              .Size(350, kit::kTouchSize)
                              .At(align::kTopLeft, {kit::kGap, -118});

    const auto update = SmallButton(panel, "UpdateButton", "Update", kGreen).At(align::kTopRight, {-kit::kGap, -88});
    // The click goes to the panel's own PlayerInfo and not to the screen, as the fields it needs
    // are stored there.
    update->onClick.AddAuthored(&info, &PlayerInfo::UpdateUser);
    info.loadingObject = AddBusySign(panel);
    return info;
}

// The tabs are handed over as fields and get no listener here, unlike the buttons of the lists;
// the screen has both the tabs and the pages to work with.
void AddTabs(Node canvas, GameServerExample& screen) {
    const auto tabs = kit::Row(canvas, "Tabs").At(align::kTop, {0, -270});
    screen.btnLeaderboard = SmallButton(tabs, "LeaderboardTab", "Boards", kPurple);
    screen.btnTournament = SmallButton(tabs, "TournamentTab", "Contests", kPurple);
    screen.btnAvatar = SmallButton(tabs, "AvatarTab", "Avatars", kPurple);
    screen.btnNotification = SmallButton(tabs, "NotificationTab", "Inbox", kPurple);
}

}  // namespace

void BuildGameServerScene(engine::Scene& scene) {
    const auto canvas = kit::ScreenCanvas(scene.Add("GameServer"), sorting::kPopups);
    auto& screen = canvas.Add<GameServerExample>();
    // First among the children that are drawn, so that the title, the panels and the lists lie
    // over it.
    kit::Dimmer(canvas, "Ground").Tint(kNightSky);
    kit::Text(canvas, "Title", "Game server", kit::kTitle).At(align::kTop, {0, -kit::kGap});
    const auto back = kit::IconButton(canvas, "BackButton", "left").At(align::kTopLeft, {kit::kSmall, -kit::kSmall});
    back->onClick.AddAuthored(&screen, &GameServerExample::OnGoBackClick);

    screen.playerInfo = AddPlayerInfo(canvas);
    AddTabs(canvas, screen);
    AddPages(canvas, screen);
}

}  // namespace content::samples
