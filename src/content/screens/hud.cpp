/*
 * Builds the interface that stays on screen across levels, and connects it to one MenuManager on
 * the root. BuildHud stacks four canvases with their own sorting orders: the main one, popups,
 * flying currency and the developers' panel. The small builders return the bars and panels, which
 * BuildHud stores in the manager. The column of features is made before the game panel and the
 * reward corners, because both put buttons in it. The nodes returned in Hud let other features add
 * to these canvases afterwards.
 */
#include "content/screens/hud.h"

#include "content/economy/currencies.h"
#include "content/economy/economy.h"
#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/screens/developer_panel.h"
#include "content/screens/panels.h"
#include "content/screens/regions.h"
#include "content/screens/settings.h"
#include "content/screens/sorting.h"
#include "content/templates/button_hints.h"
#include "content/templates/effects.h"
#include "content/templates/floating.h"
#include "foundation/bars/fill_bar_controller.h"
#include "foundation/events/event_listener.h"
#include "foundation/managers/menu_manager.h"
#include "presentation/currency/currency_bar.h"
#include "presentation/currency/key_currency_button.h"
#include "presentation/panels/experience_panel.h"
#include "presentation/panels/game_panel.h"
#include "shop/rewards/ui/reward_item_ui.h"

namespace content {
namespace {

using namespace palette;
namespace align = kit::align;

kit::Widget<engine::Canvas> AddCanvas(engine::SceneObject& root, std::string name, int sortingOrder) {
    return kit::ScreenCanvas(root.AddChild(std::move(name)), sortingOrder);
}

void AddMainBars(kit::Node screen, game::MenuManager& menu) {
    const auto row = kit::Row(regions::Add(screen, "Currencies", regions::kCurrencies), "Bars", 18).Stretch();
    menu.moneyCurrencyBar = bars::Currency(row, "MoneyBar", currencies::kMoney).Flex();
    menu.goldCurrencyBar = bars::Currency(row, "GoldBar", currencies::kGold).Flex();
    menu.diamondCurrencyBar = bars::Currency(row, "DiamondBar", currencies::kDiamond).Flex();
}

/// A panel in the corner that the levels share, shown in these levels only.
kit::Widget<game::FadePanel, panels::BodyParts> AddLevelPanel(kit::Node corner, std::string name,
                                                              std::vector<game::GameStateData> levels) {
    const auto panel = panels::FadePanel(corner, std::move(name));
    const kit::Node rule = kit::Group(panel, "Rule");
    // The levels are alternatives: the key panel passes two and shows in either. The rule sits on
    // a child of the panel and not in its body, so it goes on listening while the body is hidden
    // and can bring it back.
    auto& listener = flags::AddListener(rule.Object(), {}, std::move(levels));
    auto& activity = rule.Add<game::KeyActivityListener>();
    activity.keyPanel = panel;
    activity.keyActivityListener = listener;
    return panel;
}

game::CurrencyBar& AddKeyBar(kit::Node corner) {
    const auto panel = AddLevelPanel(corner, "KeyPanel", {flags::Held("level_dig"), flags::Held("level_dig2")});
    // The touch area is the button and the bar lies inside it, so a tap on the bar counts as a tap
    // on the key button.
    const auto touch = kit::TouchArea(panel.body, "KeyButton");
    touch.Add<game::KeyCurrencyButton>().button = touch.Add<engine::Button>();
    AddButtonHint(touch, "key_button");
    return *bars::Currency(touch, "KeyBar", currencies::kKey).Width(112).At(align::kRight);
}

game::CurrencyBar& AddCapsuleBar(kit::Node corner) {
    const auto panel = AddLevelPanel(corner, "CapsulePanel", {flags::Held("level_quest")});
    const auto look = kit::Bar(panel.body, "CapsuleBar", kTeal, {120, 36}).At(align::kRight);
    auto& fill = look.Add<game::FillBarController>();
    fill.fillImage = look.fill;

    // Outside the body, which is hidden when it has to hear that the training starts.
    auto& bar = panel.Add<game::CapsuleCurrencyBar>();
    bar.currency = currencies::Get(currencies::kCapsule);
    bar.text = look.label.Stretch({32, kit::kSmall, 0, 0});
    // With the pivot in the middle, the icon's centre lies kGap to the left of the bar's edge, so
    // the icon hangs over the end. The label's inset of 32 leaves room for the part inside.
    bar.icon = kit::Icon(look, "capsule").At(align::kLeft, {-kit::kGap, 0}).Pivot(align::kCenter);
    bar.fillBar = fill;
    return bar;
}

void AddExperience(kit::Node screen) {
    const auto root = regions::Add(screen, "Experience", regions::kLevel);
    const auto look = kit::Bar(root, "Bar", kPurple, {118, 28}).At(align::kRight);
    const auto badge = kit::Picture(root, "Badge", shapes::RoundButton(kPurple)).Size(48).At(align::kLeft);
    auto& fill = look.Add<game::FillBarController>();
    fill.fillImage = look.fill;

    auto& panel = root.Add<game::ExperiencePanel>();
    panel.experienceBar = fill;
    panel.experienceText = look.label.Stretch({22, kit::kSmall, 0, 0});
    panel.levelText = kit::Text(badge, "Level", "1", 24).Stretch({7, 7, 0, kit::kTight});

    auto& listener = root.Add<game::IntEventListener>();
    listener.gameEvent = channels::ExperienceChange();
    // The panel does not watch the experience itself: this listener on the same object passes it
    // the number that comes with the event.
    listener.responseCallbacks.AddAuthored(&panel, &game::ExperiencePanel::OnExperienceGain);
}

// The two buttons live in different places: settings fills its own region under the panel, while
// the editor button joins the shared column of features. Both call back into the same panel.
game::GamePanel& AddGamePanel(kit::Node screen, kit::Node features) {
    const auto root = kit::Group(screen, "GamePanel");
    auto& panel = root.Add<game::GamePanel>();

    const auto settings = kit::IconButton(regions::Add(root, "Corner", regions::kSettings), "SettingsButton", "gear");
    settings.Stretch()->onClick.AddAuthored(&panel, &game::GamePanel::SettingsButtonTapped);
    panel.settingsButton = settings;
    AddButtonHint(settings, "settings_button", "Sound, vibration and quality");

    const auto editor = kit::IconButton(features, "EditorButton", "wrench", kDarkGrey, kit::kTouchSize);
    editor->onClick.AddAuthored(&panel, &game::GamePanel::EditorButtonTapped);
    panel.editorButton = editor;
    return panel;
}

/// The four corners that take in the reward buttons. They are enabled as they are made, before the rewards start.
void AddRewardCorners(kit::Node screen, kit::Node features) {
    const auto holder = kit::Group(screen, "RewardCorners");
    // All four corners share this one parent for their panels and differ only in where their
    // buttons go.
    const kit::Node panels = kit::Group(holder, "Panels");
    auto add = [&](game::RewardUIPosition position, std::string name, kit::Node buttons) {
        auto& corner = kit::Group(holder, std::move(name)).Add<game::RewardUIHandler>();
        corner.positionType = position;
        corner.panelParent = panels.Object();
        corner.buttonParent = buttons.Object();
    };
    // The top right corner gets no column of its own. Its reward buttons join the features, and so
    // disappear with that column in the slap ring.
    add(game::RewardUIPosition::TopRight, "TopRight", features);
    const auto topLeft = regions::AddFeatureColumn(holder, "TopLeftButtons", regions::kRewardsTopLeft);
    topLeft->alignment = align::kTop;
    add(game::RewardUIPosition::TopLeft, "TopLeft", topLeft);
    // The slap ring's own card of the player takes that corner: there the column stands under the ring's tournament
    // button instead, clear of both fighters and of the rows of training.
    const auto pin = [&](std::string name, const regions::Region& region) {
        // The column hangs from its top left corner, whichever edge the region hangs from.
        const engine::Vector2 corner{region.offset.x - region.anchor.x * region.size.x, region.offset.y};
        // For a region 100 wide hung from the right edge (anchor 1) at offset -20, the corner is
        // at -20 - 1 * 100 = -120. Hung from the left edge (anchor 0), the offset is already the
        // corner. The height is taken over unchanged, so this only suits regions that hang by
        // their top.
        return kit::Group(holder, std::move(name)).Size(0).At(region.anchor, corner);
    };
    // One column moves between two empty points, so the reward buttons in it are kept when the
    // level changes. The ring's point applies while the `level_slap` flag is held, and the home
    // point otherwise.
    auto& inTheRing = holder.Add<game::PositionSetEffect>();
    inTheRing.target = topLeft->GetTransform();
    inTheRing.disabledTransform = pin("TopLeftHome", regions::kRewardsTopLeft)->GetTransform();
    inTheRing.enabledTransform = pin("TopLeftInTheRing", regions::kRewardsInTheRing)->GetTransform();
    effects::While(holder, {flags::Held("level_slap")}, {inTheRing});
    for (const auto& [position, name, region] :
         {std::tuple{game::RewardUIPosition::BottomLeft, "BottomLeft", regions::kRewardsBottomLeft},
          std::tuple{game::RewardUIPosition::BottomRight, "BottomRight", regions::kRewardsBottomRight}}) {
        // These grow upwards, away from the buttons under them.
        const auto column = regions::AddFeatureColumn(holder, std::string(name) + "Buttons", region);
        column->alignment = align::kBottom;
        add(position, name, column);
    }
}

}  // namespace

Hud BuildHud(engine::SceneObject& root) {
    auto& menu = root.AddComponent<game::MenuManager>();

    const auto canvas = AddCanvas(root, "MainCanvas", sorting::kMain);
    const auto screen = kit::Group(canvas, "GameUi");
    menu.mainCanvas = canvas;
    // This group covers only the game's own interface. Popups, flying currency and the developers'
    // panel are on other canvases, so fading or blocking it leaves them alone.
    menu.gameUICanvasGroup = screen.Add<engine::CanvasGroup>();

    AddMainBars(screen, menu);
    AddExperience(screen);
    const auto corner = regions::Add(screen, "LevelCurrency", regions::kLevelCurrency);
    // Both bars are placed in the same corner. They do not collide as long as the digging levels
    // and the quest level are never held at once.
    menu.keyCurrencyBar = AddKeyBar(corner);
    menu.powerCapsuleCurrencyBar = AddCapsuleBar(corner);
    const auto features =
        regions::AddEdgeColumn(screen, "Features", regions::kRightFeatures, regions::kRightFeaturesSpill);
    menu.gamePanel = AddGamePanel(screen, features);
    // The slap ring's fighters' cards take the top corners, and its screen has its own ways out.
    effects::While(screen, {flags::Absent("level_slap")}, {effects::Activate(screen, {features})});
    AddRewardCorners(screen, features);

    const auto popups = AddCanvas(root, "Popups", sorting::kPopups);
    // The settings go on the popups' canvas, not under the main screen, and their footer is passed
    // on in Hud for others to fill.
    const auto settings = AddSettings(popups);
    menu.settingsPanel = settings;

    menu.currencyFloater = AddCurrencyFloater(AddCanvas(root, "Floater", sorting::kFloater));
    const DeveloperPanel developer = AddDeveloperPanel(AddCanvas(root, "Developer", sorting::kDeveloper));
    menu.editorPanel = developer.panel;
    // The values are matched to Hud's fields by position. The first four are all nodes, so
    // swapping two of them would still compile and would put buttons in the wrong place.
    return {screen, features, popups, settings.footer, developer.panel, developer.tools.Object().GetTransform()};
}

}  // namespace content
