#include "content/screens/slap_screens.h"

#include <fmt/format.h>

#include <cmath>

#include "content/art/sketch.h"
#include "content/characters/mine_tools.h"
#include "content/economy/currencies.h"
#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/screens/panels.h"
#include "content/screens/slap_energy_screen.h"
#include "content/screens/sorting.h"
#include "content/screens/upgrade_screens.h"
#include "content/shop/products.h"
#include "content/templates/effects.h"
#include "engine/world/scene.h"
#include "engine/world/template.h"
#include "foundation/bars/health_bar.h"
#include "foundation/utilities/activity_state_item.h"
#include "idle/upgrades/upgrade_data.h"
#include "idle/views/character_upgrade_view.h"
#include "minigames/slap/remote_slap_data.h"
#include "minigames/slap/slap_energy.h"
#include "minigames/slap/slap_fight_ui.h"
#include "minigames/slap/slap_league_board.h"
#include "minigames/slap/slap_manager.h"
#include "minigames/slap/slap_match_end.h"
#include "minigames/slap/slap_tournament_panel.h"
#include "presentation/effects/activity_effect.h"
#include "presentation/effects/panel_effects.h"
#include "presentation/scene/timing_bar.h"
#include "presentation/ui/fade_panel.h"
#include "presentation/ui/popup.h"
#include "presentation/widgets/scroll_rect_scroller.h"
#include "shop/buttons/shop_buttons.h"
#include "shop/products/iap_product_item.h"
#include "shop/products/list_reload.h"

namespace content::slap_screens {
namespace {

using namespace palette;
namespace align = kit::align;
using S = Sketch;

constexpr engine::Vector2 kHealthCard{236, 92};
constexpr float kPortrait = 72;
constexpr float kDialRadius = 150;
constexpr float kDialThickness = 58;
constexpr engine::Vector2 kFightButton{280, 96};
/// Up from the foot of the screen, clear of the banner ad.
constexpr float kFightButtonLift = 120;
constexpr float kRowHeight = 64;
constexpr float kBoardWidth = 420;
/// The prize's row: the champion's face and the prize, their middles this far from the row's before the claim and
/// after it.
constexpr engine::Vector2 kPrizeRow{400, 180};
constexpr float kChampionWell = 140;
constexpr float kToolWell = 170;
constexpr float kPrizeApart = 110;
constexpr float kPrizeTogether = 78;

// The power bar.

/// The needle points along 90 + 90 x value degrees: -1 is the right end and 1 the left.
float AngleOf(float value) { return (90 + 90 * value) * engine::kDegreesToRadians; }

S::Shape Wedge(float from, float to) {
    std::vector<engine::Vector2> corners{{0, 0}};
    constexpr int kSteps = 12;
    const float reach = kDialRadius * 1.5f;
    for (int i = 0; i <= kSteps; ++i) {
        const float angle = AngleOf(from + (to - from) * static_cast<float>(i) / kSteps);
        corners.push_back({reach * std::cos(angle), reach * std::sin(angle)});
    }
    return S::Polygon(corners, 0);
}

/// A half ring of the segments' colours, its middle at the sprite's foot.
engine::SpritePtr DialSprite(const std::vector<BarSegment>& segments) {
    std::string name = "SlapDial";
    for (const BarSegment& segment : segments) name += fmt::format("_{}_{}_{}", segment.id, segment.min, segment.max);
    const engine::Vector2 size{2 * kDialRadius + 8, kDialRadius + 8};
    return S::MakeSprite(name, size, [segments](Sketch& sketch) {
        const engine::Vector2 middle{0, -kDialRadius / 2 - 4};
        const S::Shape ring = S::Without(S::Disc(middle, kDialRadius), S::Disc(middle, kDialRadius - kDialThickness));
        for (const BarSegment& segment : segments) {
            sketch.Fill(S::Overlap(ring, S::Moved(Wedge(segment.min, segment.max), middle)), segment.color);
        }
        sketch.Outline(kInk, 3, 3);
    });
}

engine::SpritePtr NeedleSprite() {
    return S::MakeSprite("SlapNeedle", {28, kDialRadius + 14}, [](Sketch& sketch) {
        const float foot = -(kDialRadius + 14) / 2 + 12;
        sketch.Fill(S::Stroke({{0, foot}, {0, (kDialRadius + 14) / 2 - 8}}, 5), kWhite);
        sketch.Fill(S::Disc({0, foot}, 11), kWhite);
        sketch.Outline(kInk, 3, 2);
    });
}

kit::Widget<game::TimingBarUIHandlerSlapPowerType> AddDial(kit::Node parent, const std::vector<BarSegment>& segments) {
    const auto dial = kit::Group(parent, "PowerBar").Size(2 * kDialRadius + 8, kDialRadius + 8);
    kit::Picture(dial, "Dial", DialSprite(segments)).Stretch();
    auto& bar = dial.Add<game::TimingBarUIHandlerSlapPowerType>();
    bar.timingBar.ease = engine::Ease::InOutSine;
    for (const BarSegment& segment : segments)
        bar.timingBar.rangeMapEntry.push_back({segment.min, segment.max, segment.id});

    // The needle turns about its foot, which stands at the ring's middle.
    const auto needle =
        kit::Picture(dial, "Needle", NeedleSprite()).Size(28, kDialRadius + 14).At(align::kBottom, {0, -8});
    needle.Pivot({0.5f, 12 / (kDialRadius + 14)});
    bar.rotateTarget = needle->GetTransform();

    // A tick where the needle crosses from one segment into the next.
    auto& haptics = bar.hapticHandler;
    for (size_t i = 1; i < segments.size(); ++i) haptics.hapticValues.push_back(segments[i].min);
    haptics.resetPoint = kit::Group(dial, "TickReset").Size(1).At(align::kBottom)->GetTransform();
    haptics.triggerPoint = kit::Group(dial, "TickTrigger").Size(1).At(align::kTop)->GetTransform();
    haptics.testPoint =
        kit::Picture(dial, "TickDot", shapes::Circle(), kYellow).Size(12).At(align::kBottom).Hidden()->GetTransform();
    haptics.objectActivityItem = dial.Add<game::ObjectActivityItem>();
    return bar;
}

// The fighters' health.

struct HealthParts {
    engine::Ref<engine::UiRect> portrait;
};

HealthParts AddHealth(kit::Node parent, const std::string& id, std::string name, bool left) {
    const auto card = kit::Card(parent, fmt::format("Health_{}", id))
                          .Size(kHealthCard.x, kHealthCard.y)
                          .At(left ? align::kTopLeft : align::kTopRight, {left ? 12.0f : -12.0f, -118});
    card.Pivot(left ? align::kTopLeft : align::kTopRight);
    const auto portrait =
        kit::Well(card, "Portrait").Size(kPortrait).At(left ? align::kLeft : align::kRight, {left ? 10.0f : -10.0f, 0});
    kit::Icon(portrait, left ? "hand" : "glove", 44);

    const float side = kPortrait + 18;
    const auto column = kit::Column(card, "Stats", kit::kTight).Stretch({left ? side : 10, left ? 10 : side, 8, 10});
    auto& naming = card.Add<game::SlapFighterNameDisplayer>();
    naming.id = id;
    naming.nameText = kit::PlainText(column, "Name", std::move(name), kit::kBody).Width(kHealthCard.x - side - 10);
    // A long name takes two lines of its one, smaller, rather than run over the card.
    naming.nameText->style.wrap = true;
    auto& display = card.Add<game::SlapFighterStatDisplayer>();
    display.id = id;
    display.healthBar = bars::Health(column, left ? kGreen : kRed).Size(kHealthCard.x - side - 14, 22);
    const auto row = kit::Row(column, "HealthRow", kit::kTight);
    kit::Icon(row, "heart", 24);
    display.healthText = kit::Text(row, "HealthText", "0", kit::kBody);
    return {kit::Node(portrait).Rect()};
}

// The fight controls.

game::SlapFightUpgradeHandler& AddUpgrades(kit::Node parent, const std::vector<std::string>& ids) {
    auto panel = panels::FadePanel(parent, "SlapUpgrades");
    const auto column = kit::Column(panel.body, "Rows", kit::kSmall)
                            .Width(480)
                            .At(align::kBottom, {0, kFightButtonLift + 120})
                            .StretchChildren();
    kit::Text(column, "UpgradeCaption", "Train before you fight", kit::kBody);
    auto& handler = panel.Object().AddComponent<game::SlapFightUpgradeHandler>();
    handler.panel = *panel;
    for (const std::string& id : ids) handler.upgrades.emplace_back(upgrade_screens::UpgradeRow(column, id));
    return handler;
}

Screens AddFightControls(kit::Node canvas, const Options& options) {
    Screens screens;
    screens.playerPortrait = AddHealth(canvas, options.playerId, "YOU", true).portrait;
    screens.opponentPortrait = AddHealth(canvas, options.opponentId, "RIVAL", false).portrait;

    auto main = panels::FadePanel(canvas, "SlapControls");
    auto ready = panels::FadePanel(main.body, "SlapReadyPanel");
    const auto dial = AddDial(ready.body, options.bar).At(align::kBottom, {0, kFightButtonLift + kFightButton.y + 24});
    kit::Text(ready.body, "SlapHint", "Stop the needle in the middle!", kit::kBody)
        .At(align::kBottom, {0, kFightButtonLift + kFightButton.y + kDialRadius + 48});

    const auto button = kit::TextButton(main.body, "SlapFight", "PLAY", kOrange)
                            .Size(kFightButton.x, kFightButton.y)
                            .At(align::kBottom, {0, kFightButtonLift});
    button.label->style.size = kit::kTitle + 8;
    // Its rules stand on the controls' root, which stays active while the controls are hidden: a visit's first fight
    // starts before they first show, and the rules must hear that start to raise the ready flag at its PLAY.
    auto& fightButton = main.Object().AddComponent<game::SlapFightButton>();
    fightButton.button = *button;
    fightButton.slapReadyInvoker = flags::AddInvoker(main.Object(), "slap_ready");

    auto& fight = canvas.Add<game::SlapFightUIHandler>();
    fight.mainPanel = *main;
    fight.readyPanel = *ready;
    fight.readyText = button.label;
    fight.timingBar = *dial;
    fight.fightButton = fightButton;
    if (!options.upgradeIds.empty()) {
        game::SlapFightUpgradeHandler& upgrades = AddUpgrades(canvas, options.upgradeIds);
        // The tournament button's group hides it at PLAY and brings it back with every new match.
        fight.upgradeHandler = upgrades;
    }
    screens.fight = fight;
    screens.bar = *dial;

    // Under the way out: the offer to be rid of ads, which comes up with an interstitial and stays up for the visit.
    // Its holder is away for good once the ads are gone, bought alone or with the premium pack.
    const auto noAdsHolder = kit::Group(canvas, "SlapNoAdsHolder").Stretch();
    const auto noAdsArea = kit::Group(noAdsHolder, "SlapNoAdsArea").Stretch();
    effects::While(noAdsHolder, {flags::Absent("no_ads_owned"), flags::Absent("premium_pack_owned")},
                   {effects::Activate(noAdsHolder, {noAdsArea.Object()})});
    const auto noAds = kit::IconButton(noAdsArea, "SlapNoAds", "no_ads", kRed, 64).At(align::kTopLeft, {16, -302});
    noAds.Pivot(align::kTopLeft);
    noAds->onClick.AddAuthored(&*noAds, [] { game::NoAdsShopButton::NoAdsClick.Raise(); });
    auto& showNoAds = noAds.Object().AddComponent<game::ActivityEffect>();
    showNoAds.objectToggle = {{noAds.Object()}, {}};
    noAds.Object().SetActive(false);
    screens.noAdsButton = showNoAds;

    const auto exit = kit::IconButton(canvas, "SlapExit", "door", kRed, 64).At(align::kTopLeft, {16, -222});
    exit.Pivot(align::kTopLeft);
    exit.Object().AddComponent<game::SlapLevelExitButton>().button = *exit;
    return screens;
}

// The league board.

kit::Widget<engine::Label> RowText(kit::Node parent, std::string name, std::string text, float size) {
    return kit::Text(parent, std::move(name), std::move(text), size);
}

template <class Row>
void BuildRow(engine::SceneObject& root) {
    kit::Node(root).Rect().SetSize({kBoardWidth, kRowHeight});
    auto& row = root.AddComponent<Row>();
    row.target = kit::Node(root).Rect();
    const auto look = kit::Picture(root, "Look", shapes::Card(), kWhite).Stretch();
    row.moveFromPoint = kit::Node(look).Rect();
    row.refs.mainBackgroundIcon = look;
    row.refs.rankText = kit::PlainText(look, "Rank", "1", kit::kLarge).Width(48).At(align::kLeft, {10, 2});
    // Between the rank and the points, however wide the board: a long name takes two lines, and shrinks from there.
    constexpr float kPointsWidth = 120;
    row.refs.nameText =
        kit::PlainText(look, "Name", "", kit::kBody).Stretch({66, kPointsWidth + 20, 4, 2}).Align(align::kLeft);
    row.refs.nameText->style.wrap = true;
    const auto points =
        kit::Picture(look, "Points", shapes::Pill(), kWhite).Size(kPointsWidth, 42).At(align::kRight, {-12, 2});
    row.refs.leaguePointIcon = points;
    kit::Icon(points, "trophy", 30).At(align::kLeft, {6, 0});
    row.refs.leaguePointText = RowText(points, "PointsText", "0", kit::kBody).Width(74).At(align::kRight, {-8, 0});
}

engine::Template& RowTemplate() {
    return engine::Template::Define("SlapBoardRow", BuildRow<game::SlapPlayerContainer>);
}

engine::Template& PlayerRowTemplate() {
    return engine::Template::Define("SlapBoardPlayerRow", BuildRow<game::PlayerSlapPlayerContainer>);
}

/// The current league's board: a header with the league's icon and title, and the rows. `scroller` brings the player's
/// row into view.
game::SlapLeagueFighterPanel& AddBoard(kit::Node parent, std::string name,
                                       engine::Ref<game::ScrollRectScroller> scroller) {
    const auto board =
        kit::Column(parent, std::move(name), kit::kSmall).Width(kBoardWidth + 24).Pad(12).StretchChildren();
    auto& background = board.Add<engine::Image>();
    background.SetSprite(shapes::Panel(kNavy));
    auto& panel = board.Add<game::SlapLeagueFighterPanel>();
    panel.background = background;
    const auto header = kit::Group(board, "Header").Height(64);
    panel.icon = kit::Picture(header, "LeagueIcon", icons::Get("medal")).Size(56).At(align::kLeft, {4, 0});
    // Beside the icon, on one line or two, and smaller from there: however long the league's name, it keeps to the
    // header.
    panel.title = kit::Text(header, "LeagueTitle", "", kit::kTitle).Stretch({72, 4, 2, 2}).Align(align::kLeft);
    panel.title->style.wrap = true;
    const auto rows = kit::Column(board, "Rows", kit::kSmall).StretchChildren();
    panel.parent = kit::Node(rows).Rect();
    panel.playerTemplate = PlayerRowTemplate();
    panel.recycler.defaultTemplate = RowTemplate();
    panel.scroller = scroller;
    auto& reloader = board.Add<game::RectTransformReload>();
    reloader.items = {kit::Node(rows).Rect(), kit::Node(board).Rect()};
    panel.reloader = reloader;
    return panel;
}

kit::Widget<game::ScrollRectScroller> ScrollerOf(
    const kit::Widget<engine::ScrollView, kit::ScrollParts<engine::ColumnLayout>>& list) {
    auto& scroller = list.Add<game::ScrollRectScroller>();
    scroller.scrollRect = *list;
    scroller.scrollType = game::ContentScrollType::Middle;
    scroller.ease = engine::Ease::InOutSine;
    return scroller;
}

// The panels at a match's end.

/// A window that must be answered: its close button is gone.
kit::Widget<game::Popup, kit::PopupParts> Window(kit::Node parent, std::string name, std::string title,
                                                 engine::Vector2 size, engine::Color color) {
    auto popup = panels::Popup(parent, std::move(name), std::move(title), size, color);
    popup.close.Hidden();
    panels::ShowSound(*popup);
    return popup;
}

void ExitButton(kit::Node parent, std::string name, std::string caption) {
    const auto button = kit::TextButton(parent, std::move(name), std::move(caption), kRed).Size(180, 64);
    button.Object().AddComponent<game::SlapLevelExitButton>().button = *button;
}

game::SlapWinPanel& AddWinPanel(kit::Node popups) {
    auto popup = Window(popups, "SlapWin", "You won!", {480, 800}, kGreen);
    auto& win = popup.Object().AddComponent<game::SlapWinPanel>();
    win.panel = *popup;

    const auto list = kit::ScrollColumn(popup.body, "BoardList").Stretch({0, 0, 0, 96});
    win.fighterPanel = AddBoard(list.content, "WinBoard", *ScrollerOf(list));

    const auto buttons = kit::Row(popup.body, "WinButtons", kit::kGap).At(align::kBottom, {0, 8});
    const auto next = kit::TextButton(buttons, "SlapContinue", "CONTINUE", kGreen).Size(240, 72);
    next.Object().AddComponent<game::SlapWinContinueButton>().button = *next;
    // The prize takes the player out by itself; until then there is no leaving.
    win.rewardPanelBlockerObject = buttons.Object();
    return win;
}

game::SlapLosePanel& AddLosePanel(kit::Node popups) {
    auto popup = Window(popups, "SlapLose", "Knocked out!", {460, 800}, kRed);
    auto& lose = popup.Object().AddComponent<game::SlapLosePanel>();
    lose.panel = *popup;

    kit::Icon(popup.body, "sleep", 96).At(align::kTop, {0, -4});
    kit::Paragraph(popup.body, "LoseHint", "Shake it off and go again!", 380).At(align::kTop, {0, -108});

    game::SlapUIUtilsContainer& claims = AddSlapClaims(kit::Group(popup.body, "ClaimArea").Stretch({0, 0, 0, 84}));
    lose.container = claims;

    const auto again =
        kit::TextButton(popup.body, "SlapAgain", "FIGHT AGAIN", kGreen).Size(280, 88).At(align::kCenter, {0, 40});
    again.Object().AddComponent<game::SlapResetLevelButton>().button = *again;
    // The reset checks no entry, so it shows only while one is free, in place of the ways to buy one.
    auto& ready = again.Object().AddComponent<game::ActivityEffect>();
    ready.objectToggle = {{again.Object()}, {claims.GetObject()}};
    lose.levelReadyEffect = ready;

    ExitButton(kit::Group(popup.body, "LeaveArea").AcrossBottom(72), "SlapLeave", "LEAVE");
    return lose;
}

/// Takes its place in the prize's row at each showing, by whether the prize was claimed.
void Portrait(kit::Node portrait, float unclaimedX, float claimedX) {
    auto& handler = portrait.Add<game::SlapPortraitHandler>();
    handler.unclaimedX = unclaimedX;
    handler.claimedX = claimedX;
}

struct PrizeParts {
    game::SlapRewardPanel& panel;
    engine::Ref<engine::UiRect> championPortrait;
};

PrizeParts AddPrizePanel(kit::Node popups, const Options& options) {
    auto popup = Window(popups, "SlapPrize", "Champion!", {460, 500}, kGold);
    auto& prize = popup.Object().AddComponent<game::SlapRewardPanel>();
    prize.panel = *popup;

    // In the middle of the window, with or without the line that says the tool is already his.
    const auto column = kit::Column(popup.body, "Prize", kit::kGap).At(align::kCenter);
    kit::Paragraph(column, "PrizeHint", "You top every league!", 380);
    // The champion's face and the prize: the prize waits beside him, past an arrow, until it is claimed, and from
    // then on stands close at his side as his own.
    const auto portraits = kit::Group(column, "Portraits").Size(kPrizeRow.x, kPrizeRow.y);
    const auto champion = kit::Well(portraits, "ChampionWell").Size(kChampionWell);
    Portrait(champion, -kPrizeApart, -kPrizeTogether);
    const auto arrow = kit::Icon(portraits, "right", 44);
    const auto well = kit::Well(portraits, "ToolWell").Size(kToolWell);
    kit::Picture(well, "Crown", icons::Get("crown")).Size(56).At(align::kTopRight, {10, 18});
    Portrait(well, kPrizeApart, kPrizeTogether);

    auto& granter = column.Add<game::SlapRewardGranter>();
    if (!options.prizeProduct.empty()) granter.productItem = products::Get(options.prizeProduct);
    if (!options.prizeTool.empty()) {
        kit::Picture(well, "Tool", mine_tools::Picture(options.prizeTool)).Size(150);
        granter.upgradeData = upgrades::Get(options.prizeTool);
    }
    const auto held = kit::Text(column, "AlreadyYours", "Already yours: take this instead", kit::kCaption).Hidden();
    auto& heldEffect = held.Add<game::ActivityEffect>();
    heldEffect.objectToggle = {{held.Object()}, {}};
    granter.productPurchasedEffect = heldEffect;

    const auto amount = kit::Row(column, "PrizeCurrency", kit::kSmall);
    granter.currency = currencies::Get(options.prizeCurrency);
    const auto icon = kit::Icon(amount, options.prizeCurrency, 56);
    // Room for the amount that it shows once it starts, rather than for the zero that it is made with.
    granter.currencyText = kit::Text(amount, "PrizeAmount", "0", kit::kHero).Width(120).Align(align::kLeft);
    // The paid bars fly out of the icon, not over the amount as it counts.
    granter.earnPoint = icon->GetTransform();

    const auto claimed = kit::Text(column, "PrizeClaimed", "<icon=check> Claimed", kit::kLarge).Tint(kYellow).Hidden();
    auto& claimedEffect = claimed.Add<game::ActivityEffect>();
    claimedEffect.objectToggle = {{claimed.Object()}, {arrow.Object()}};
    granter.claimedEffect = claimedEffect;
    prize.rewardGranter = granter;
    return {prize, kit::Node(champion).Rect()};
}

// The tournament.

game::SlapLeaguePanel& AddLeaguePanel(kit::Node list, const game::SlapLeagueData& league, int index,
                                      game::SlapLeagueFighterPanel& board) {
    const game::SlapLeagueReferenceData& art = game::SlapManager::SettingsData().LeagueReference(league.id);
    const auto card = kit::Card(list, fmt::format("League_{}", league.id)).Height(104);
    auto& panel = card.Add<game::SlapLeaguePanel>();
    panel.data.id = league.id;
    panel.parentIndex = index;
    panel.hideRefTarget = board.GetTransform();

    kit::Well(card, "IconWell").Size(80).At(align::kLeft, {12, 2});
    // The league's own badge, as its board shows it.
    kit::Picture(card, "LeagueIcon", art.icon ? art.icon : icons::Get("medal")).Size(60).At(align::kLeft, {22, 2});
    // A long title takes more lines, each smaller, and keeps within the card's padding rather than reach its edges.
    const auto title = kit::Group(card, "TitleBox").Size(200, 2 * kit::kLarge * 1.25f).At(align::kLeft, {106, 2});
    kit::PlainText(title, "Title", art.title.empty() ? league.id : art.title, kit::kLarge)
        .Stretch()
        .Align(align::kLeft)
        ->style.wrap = true;

    const auto state = kit::Group(card, "State").Size(130, 80).At(align::kRight, {-12, 2});
    const auto locked = kit::Column(state, "Locked", 0);
    kit::Icon(locked, "lock", 36);
    // On two lines, "REACH DAY" over the day.
    panel.reachDayText = kit::PlainText(locked, "ReachDay", "", kit::kCaption).Size(130, 40).Tint(kDarkGrey);
    const auto completed = kit::Text(state, "Completed", "<icon=check> DONE", kit::kBody).Tint(kLeaf);
    const auto idle = kit::Text(state, "Idle", "OPEN", kit::kBody).Tint(kOrange);
    panel.stateToggler.pairs = {{game::SlapLeaguePanel::kHided, {{}, {card.Object()}}},
                                {game::SlapLeaguePanel::kLocked, {{locked.Object()}, {}}},
                                {game::SlapLeaguePanel::kCompleted, {{completed.Object()}, {}}},
                                {game::SlapLeaguePanel::kIdle, {{idle.Object()}, {}}}};
    return panel;
}

game::SlapTournamentPanel& AddTournament(kit::Node popups) {
    auto popup = panels::Popup(popups, "SlapTournament", "Tournament", {500, 820}, kPurple);
    popup->invokeCriticalPanel = true;
    panels::ShowSound(*popup);
    auto& tournament = popup.Object().AddComponent<game::SlapTournamentPanel>();
    tournament.panel = *popup;

    const auto rank = kit::Row(popup.body, "OverallRank", kit::kSmall).At(align::kTop, {0, -4});
    kit::PlainText(rank, "RankCaption", "Your place overall", kit::kBody);
    auto& rankHandler = rank.Add<game::SlapLeaderboardRankHandler>();
    rankHandler.rankText = kit::PlainText(rank, "Rank", "#1", kit::kLarge).Tint(kPurple);

    const auto list = kit::ScrollColumn(popup.body, "Leagues", kit::kSmall).Stretch({0, 0, 48, 0});
    kit::Scrollbar(*list);
    tournament.scroller = *ScrollerOf(list);
    game::SlapLeagueFighterPanel& board = AddBoard(list.content, "TournamentBoard", tournament.scroller);
    tournament.fighterPanel = board;

    int index = 0;
    for (const game::SlapLeagueData& league : game::SlapManager::RemoteData().leagueData.collections) {
        tournament.slapLeaguePanels.emplace_back(AddLeaguePanel(list.content, league, index++, board));
    }
    // The board stands in the current league's place; until the panel starts, after the leagues.
    board.GetTransform().SetAsLastSibling();
    auto& reloader = popup.Object().AddComponent<game::RectTransformReload>();
    reloader.items = {kit::Node(list.content).Rect()};
    tournament.reloader = reloader;
    return tournament;
}

/// The tournament button, and the panels that stand with it between matches: they make way at PLAY and come back
/// with the next match.
void AddTournamentButton(kit::Node canvas, std::vector<engine::Ref<game::ToggleablePanel>> betweenMatches) {
    auto holder = panels::FadePanel(canvas, "SlapTournamentButton");
    const auto button =
        kit::IconButton(holder.body, "SlapLeagues", "trophy", kPurple, 84).At(align::kTopRight, {-16, -222});
    button.Pivot(align::kTopRight);
    kit::Text(button, "Label", "Leagues", kit::kCaption).At(align::kBottom, {0, -12});
    const auto rank = kit::Picture(button, "RankPill", shapes::Pill(), kInk).Size(56, 30).At(align::kTopLeft, {-10, 8});
    auto& rankHandler = rank.Add<game::SlapLeaderboardRankHandler>();
    rankHandler.rankText = kit::Text(rank, "Rank", "#1", kit::kCaption).Stretch(kit::kTight);
    button.Object().AddComponent<game::SlapTournamentPanelButton>().button = *button;

    auto& effect = canvas.Add<game::PanelContainerEffect>();
    effect.activePanels = {*holder};
    for (auto& panel : betweenMatches) effect.activePanels.push_back(std::move(panel));
    canvas.Add<game::SlapTournamentPanelButtonContainer>().panel = effect;
}

}  // namespace

std::vector<BarSegment> DefaultBar() {
    return {{-1, -0.6f, "weak", kRed},
            {-0.6f, -0.25f, "normal", kOrange},
            {-0.25f, -0.08f, "strong", kGreen},
            {-0.08f, 0.08f, "critical", kYellow},
            {0.08f, 0.25f, "strong", kGreen},
            {0.25f, 0.6f, "normal", kOrange},
            {0.6f, 1, "weak", kRed}};
}

Screens Add(engine::Scene& scene, const Options& options) {
    const auto canvas = kit::ScreenCanvas(scene.Add("SlapCanvas"), sorting::kLevel);
    Screens screens = AddFightControls(canvas, options);
    std::vector<engine::Ref<game::ToggleablePanel>> betweenMatches;
    if (screens.fight->upgradeHandler) betweenMatches.push_back(screens.fight->upgradeHandler->panel);
    AddTournamentButton(canvas, std::move(betweenMatches));

    const auto popups = kit::ScreenCanvas(scene.Add("SlapPopups"), sorting::kPopups);
    screens.tournament = AddTournament(popups);
    screens.win = AddWinPanel(popups);
    const PrizeParts prize = AddPrizePanel(popups, options);
    screens.prize = prize.panel;
    screens.championPortrait = prize.championPortrait;
    screens.lose = AddLosePanel(popups);
    return screens;
}

game::SlapLeagueReferenceData LeagueArt(std::string title, engine::Color color, std::string_view icon) {
    return {.title = std::move(title),
            .icon = icons::Get(icon),
            .background = shapes::Panel(color.Shaded(0.55f)),
            .pointBackground = shapes::Panel(color),
            .playerPointBackground = shapes::Panel(kGold),
            .mainBackground = shapes::Panel(kCream),
            .playerMainBackground = shapes::Panel(kYellow)};
}

}  // namespace content::slap_screens
