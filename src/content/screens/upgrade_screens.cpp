/*
 * Builds the cards and popups that sell upgrades, helpers and building levels, and wires them to
 * the game's views. ItemRow gives the card layout that UpgradeRow and HirePopup fill in.
 * UpgradePanel makes a row for each id and collects the row views; AddUpgrades then reads the
 * controllers back out of those views, for the open button's badge and for the maxed flag. The
 * panel must therefore have its rows before ControllersOf is called on it. BuildingPopup has a
 * layout of its own, with stars in place of a card.
 */
#include "content/screens/upgrade_screens.h"

#include "content/economy/upgrades.h"
#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/hud.h"
#include "content/screens/panels.h"
#include "idle/buildings/building_upgrade_popup.h"
#include "idle/upgrades/upgrade_controller.h"
#include "idle/upgrades/upgrade_panel.h"
#include "idle/upgrades/upgrade_watchers.h"
#include "idle/views/character_upgrade_view.h"
#include "idle/views/ui_idle_view.h"
#include "presentation/widgets/scroll_rect_scroller.h"

namespace content::upgrade_screens {
namespace {

using namespace palette;
namespace align = kit::align;

constexpr float kRowHeight = 112;
constexpr engine::Vector2 kButtonSize{132, 58};
constexpr float kStarSize = 56;

/// A card with a picture at its left, a column of texts, and room for a button at its right.
struct RowParts {
    kit::Widget<engine::Image> card;
    kit::Widget<engine::Image> picture;
    kit::Widget<engine::ColumnLayout> texts;
    kit::Widget<engine::UiRect> action;
};

RowParts ItemRow(kit::Node parent, std::string name) {
    const auto card = kit::Card(parent, std::move(name)).Height(kRowHeight);
    const auto picture = kit::Well(card, "Well").Size(76).At(align::kLeft, {12, 2});
    // The picture ends at 12 + 76 = 88, so the texts start at 100, 12 clear of it. On the other
    // side they leave the button's 132 plus kGap, and the action's own inset of 10 comes out of
    // that gap.
    const auto texts =
        kit::Column(card, "Texts", 0).Stretch({100, kButtonSize.x + kit::kGap, 4, 8}).Align(align::kLeft);
    const auto action = kit::Group(card, "Action").At(align::kRight, {-10, 2}).Size(kButtonSize.x, kButtonSize.y);
    return {card, picture, texts, action};
}

// The column stacks its children, so lines appear from top to bottom in the order of the calls.
kit::Widget<engine::Label> Line(const RowParts& row, std::string name, std::string text, float size) {
    return kit::PlainText(row.texts, std::move(name), std::move(text), size).Width(180).Align(align::kLeft);
}

/// Every upgrade of these main ids that has something to buy.
std::vector<std::string> UpgradesOnSale(const std::vector<std::string>& mainIds) {
    // The ids keep the order of upgrades::All(), not that of mainIds, and this is the order of the
    // rows in the panel.
    std::vector<std::string> ids;
    for (const auto& upgrade : upgrades::All()) {
        if (upgrade->upgradeContainer.exchanges.empty()) continue;
        if (std::ranges::count(mainIds, upgrade->baseIdContainer.MainID()) == 0) continue;
        ids.push_back(upgrade->baseIdContainer.UpgradeID());
    }
    return ids;
}

// The list is a snapshot: a row added to the panel later is not in it, and a panel without rows
// gives an empty one.
std::vector<engine::Ref<game::UpgradeController>> ControllersOf(const game::UpgradePanel& panel) {
    std::vector<engine::Ref<game::UpgradeController>> controllers;
    for (const auto& view : panel.upgradeViews) controllers.push_back(view->upgradeController);
    return controllers;
}

void AddOpenButton(kit::Node column, game::UpgradePanel& panel) {
    const auto look = buttons::FeatureLook(column, "UpgradeButton", "upgrade", "Upgrade");
    // The handler holds a reference to the panel, so the panel must live as long as the button can
    // be clicked.
    look.button->onClick.AddAuthored(&panel, [&panel] { panel.Show(); });

    auto& checker = look.Add<game::UpgradeAvailableChecker>();
    checker.upgrades = ControllersOf(panel);
    checker.buyActivity.objectToggles = {{{look.badge.Object()}, {}}};
}

engine::SceneObject& AddStar(kit::Node row) {
    // The popup hides its stars and brings them back one by one, so each keeps its place in a slot.
    const auto star = kit::Group(kit::Group(row, "Slot").At(align::kCenter).Size(kStarSize), "Star");
    kit::Icon(star, "star", kStarSize)->SetMaterial(shapes::GreyMaterial());
    kit::Icon(star, "star", kStarSize);
    // This is the inner group, not the slot: hiding it takes both icons away, while the slot still
    // holds its 56 units in the row.
    return star.Object();
}

}  // namespace

void AddUpgrades(const Hud& hud) {
    // The tools are sold in the tool shop, which keeps the one live controller of their upgrades.
    const std::vector<std::string> ids = UpgradesOnSale({upgrades::kPlayer, upgrades::kWorker});
    auto& panel = UpgradePanel(hud.popups, "UpgradePanel", ids);
    AddOpenButton(hud.features, panel);

    // The maxed flag depends on the same controllers as the badge. Tool upgrades are not among
    // them, so they have no say in it.
    auto& watcher = panel.GetObject().AddComponent<game::UpgradesMaxController>();
    watcher.upgradeControllers = ControllersOf(panel);
    watcher.gameStateInvoker = flags::AddInvoker(panel.GetObject(), "upgrades_maxed");
}

game::CharacterUpgradeView& UpgradeRow(kit::Node parent, std::string_view upgradeId) {
    const upgrades::Upgrade& upgrade = upgrades::Get(upgradeId);
    const RowParts row = ItemRow(parent, std::string(upgradeId));
    kit::Icon(row.picture, upgrade.icon, 56).At(align::kCenter, {0, 4});

    auto& controller = upgrades::AddController(row.card.Object(), upgradeId);
    auto& view = row.card.Add<game::CharacterUpgradeView>();
    // ControllersOf reads this field, so a row without it would give the badge and the maxed
    // watcher an empty reference.
    view.upgradeController = controller;
    view.titleText = Line(row, "Title", upgrade.title, 24);
    Line(row, "Description", upgrade.description, 15).Tint(kDarkGrey);
    view.valueText = Line(row, "Value", "", kit::kBody).Tint(kLeaf);
    view.badgeText = kit::PlainText(row.action, "Level", "", 16).At(align::kBottom, {0, -22}).Tint(kDarkGrey);
    // Moves the action from ItemRow's {-10, 2} to {-14, 10}. The 8 units of extra height make room
    // for the level text, which hangs 22 below the button's bottom edge.
    row.action.At(align::kRight, {-14, 10});

    // The button is told not to take the price itself. Before turning spendCurrencies on, make
    // sure that the purchase behind the view does not charge as well.
    const auto buy = buttons::Cost(row.action, "Buy", {.spendCurrencies = false}).Size(kButtonSize.x, kButtonSize.y);
    view.buyButton = buy;
    const auto max = kit::Text(row.action, "Max", "MAX").Tint(kGold).Hidden();
    // The two lists are opposites: at the maximum the "MAX" label, hidden until then, takes the
    // buy button's place.
    view.maxActivity.objectToggles = {{{max.Object()}, {buy.Object()}}};
    return view;
}

game::UpgradePanel& UpgradePanel(kit::Node parent, std::string name, const std::vector<std::string>& upgradeIds) {
    const auto panel = panels::Popup<game::UpgradePanel>(parent, std::move(name), "Upgrades", {500, 720});
    panel->invokeCriticalPanel = true;
    panels::ShowSound(*panel);
    // A reward may have raised a level while the rows were hidden.
    panel->onWillShow.AddAuthored(&*panel, &game::UpgradePanel::LoadRows);

    const auto list = kit::ScrollColumn(panel.body, "List");
    kit::Scrollbar(*list);
    auto& scroller = list.Add<game::ScrollRectScroller>();
    scroller.scrollRect = list;
    scroller.ease = engine::Ease::InOutSine;
    panel->scroller = scroller;

    // Each row is entered twice: in upgradeViews, where ControllersOf finds its controller, and in
    // the scroller, which pairs the id with the row's rectangle. A row missing from either would
    // still show but be unknown to that side.
    for (const std::string& id : upgradeIds) {
        game::CharacterUpgradeView& row = UpgradeRow(list.content, id);
        panel->upgradeViews.emplace_back(row);
        scroller.AddPair({id, kit::Node(row).Rect()});
    }
    return *panel;
}

game::Popup& HirePopup(kit::Node parent, std::string name, game::CharacterItem& character) {
    const auto popup = panels::Popup(parent, std::move(name), "Hire", {500, 240}, kOrange);
    panels::ShowSound(*popup);
    // The card sets only its height, so even this single row needs a column that stretches its
    // children to get its width.
    const RowParts row = ItemRow(kit::Column(popup.body, "Rows").Stretch().StretchChildren(), character.id);
    kit::Picture(row.picture, "Icon", character.icon).Size(60);

    auto& view = row.card.Add<game::CharacterHireView>();
    view.item.idleItem = character;
    view.item.title = character.title;
    view.titleText = Line(row, "Title", character.title, 24);
    Line(row, "Description", "Works while you are busy", 15).Tint(kDarkGrey).Height(28);
    // The view gets the bar's fill alone, so the progress it shows leaves the rest of the bar as
    // it is.
    view.progressImage = kit::Bar(row.texts, "Hired", kOrange, {180, 20}).fill;

    const auto hire = kit::TextButton(row.action, "Hire", "").Stretch();
    hire->onClick.AddAuthored(&view, &game::CharacterHireView::BuyButtonClick);
    view.buyButton = hire;
    // The button's own label doubles as the price text, which is why it is created empty.
    view.priceText = hire.label;
    return *popup;
}

game::BuildingUpgradePopup& BuildingPopup(kit::Node parent, std::string name, std::string title, int levelCount,
                                          std::string benefit) {
    const auto popup = panels::Popup(parent, std::move(name), std::move(title), {420, 370});
    panels::ShowSound(*popup);
    auto& view = popup.Add<game::BuildingUpgradePopup>();
    view.popup = popup;
    // The level and description labels are created empty, so the popup refreshes them whenever it
    // is about to show.
    popup->onWillShow.AddAuthored(&view, &game::BuildingUpgradePopup::UpdateUI);
    view.upgradeType = game::BuildingUpgradeType::InputCapacity;
    view.levelText = kit::PlainText(popup.body, "Level", "", kit::kTitle).At(align::kTop);

    const auto stars = kit::Row(popup.body, "Stars").At(align::kTop, {0, -56});
    for (int level = 0; level < levelCount; ++level) view.stars.emplace_back(AddStar(stars));
    view.descriptionText = kit::PlainText(popup.body, "Description", "").At(align::kTop, {0, -132});
    // The description is switched off rather than left out, because the view still holds a
    // reference to it. The benefit takes its exact place, 132 below the top; with both active, the
    // texts would overlap.
    if (!benefit.empty()) {
        view.descriptionText->GetObject().SetActive(false);
        kit::PlainText(popup.body, "Benefit", std::move(benefit)).At(align::kTop, {0, -132});
    }

    const auto buy = kit::TextButton(popup.body, "Buy", "").At(align::kBottom);
    buy->onClick.AddAuthored(&view, &game::BuildingUpgradePopup::UpgradeButtonClick);
    view.upgradeButton = panels::Sinking(*buy);
    return view;
}

}  // namespace content::upgrade_screens
