/*
 * Builds the gem collection's popup, the button that opens it, and a canvas in the world for gems
 * in flight. AddGemPanel makes a row for each defined gem and registers it with the scroller under
 * the gem's id. AddGemButton sets up both ends of the flight: the button in the column, and the
 * points on the world canvas that the handler takes as targets.
 */
#include "content/screens/gem_screen.h"

#include "content/flags.h"
#include "content/scenes/prison/floor_plan.h"
#include "content/screens/buttons.h"
#include "content/screens/panels.h"
#include "content/templates/effects.h"
#include "content/templates/gems.h"
#include "digging/gems/gem_visualizer.h"
#include "foundation/events/id_invoke_listener.h"
#include "foundation/markers/world_to_ui_handler.h"
#include "presentation/buttons/feature_buttons.h"
#include "presentation/widgets/scroll_rect_scroller.h"

namespace content {
namespace {

using namespace palette;
namespace align = kit::align;

kit::Node AddRow(kit::Node list, game::GemData& gem) {
    const auto card = kit::Card(list, "Gem_" + gem.id).Height(88);
    const auto well = kit::Well(card, "Well").At(align::kLeft, {kit::kSmall, 2}).Size(72);
    const auto unknown = kit::Picture(well, "Unknown", nullptr).Size(64);
    kit::Text(unknown, "Mark", "?", kit::kBody);
    const auto icon = kit::Picture(well, "Icon", nullptr).Size(64).Hidden();

    // Sets a label's left edge 92 from the card's. The well is 72 wide and starts at kSmall, so
    // the text clears it as long as kSmall stays under 20.
    const auto line = [&card](kit::Widget<engine::Label> label, float y) {
        return label.At(align::kLeft, {92, y}).Width(250).Align(align::kLeft);
    };
    const auto name = line(kit::PlainText(card, "Name", ""), 16);
    const auto buried = line(kit::PlainText(card, "Buried", "Still buried", kit::kCaption), -12).Tint(kGrey);
    const auto found =
        line(kit::PlainText(card, "Found", "<icon=check> Found", kit::kCaption), -12).Tint(kLeaf).Hidden();
    const auto news = kit::Badge(card, "New").At(align::kRight, {-kit::kSmall, -12}).Size(62, 30).Hidden();
    effects::Pulse(news);

    auto& item = card.Add<game::GemVisualItem>();
    item.gemData = gem;
    item.icon = icon;
    item.iconDisabled = unknown;
    item.nameText = name;
    // The row is built as buried, and this effect swaps it to found. Icon and question mark share
    // the well, and the two captions share a line, so one of each pair must be off. The "New"
    // badge has its own effect, since a found gem need not be new.
    item.activityEffects.effects = {effects::Activate(card, {icon, found}, {unknown, buried})};
    item.highlightEffects.effects = {effects::Activate(card, {news})};
    return card;
}

}  // namespace

void AddGemPanel(kit::Node canvas) {
    const auto popup = panels::Popup(canvas, "GemPanel", "Gem collection", {460, 660}, kTeal);
    popup->invokeCriticalPanel = true;
    popup.close.Object().SetName("CloseGems");
    panels::ShowSound(*popup);

    const auto list = kit::ScrollColumn(popup.body, "List");
    kit::Scrollbar(*list);
    auto& scroller = popup.Add<game::ScrollRectScroller>();
    scroller.scrollRect = list;
    scroller.ease = engine::Ease::OutCubic;
    // The id is the key that leads the scroller to a row, so two gems with the same id could not
    // be told apart.
    for (const engine::Ref<game::GemData>& gem : DefineGems()) scroller.AddPair({gem->id, AddRow(list.content, *gem)});

    auto& visualizer = popup.Add<game::GemVisualizer>();
    visualizer.scroller = scroller;
    visualizer.panel = *popup;
    visualizer.hideListener = popup.Add<game::IdInvokeListener>();
    visualizer.hideListener->idList = {"dig_restart", "on_single_scene_load_started"};
    // Comes last, when the rows are registered and the scroller, panel and listener are set.
    visualizer.LoadRefs();
}

void AddGemButton(kit::Node column, engine::SceneObject& flightRoot) {
    using flags::Held;
    const auto button = buttons::Feature<game::GemButton>(column, "GemButton", "gem", "diamond", "Gems", kPink);
    // It can show before the others do, so it heads the column.
    button->GetTransform().SetAsFirstSibling();
    button->notifyIcon = button.badge;
    // Any one of these is enough, so a gem in flight brings the button out even before the
    // tutorial is done.
    buttons::ShowWhileAny(*button, {Held("dig_tutorial_done"), Held("gem_in_flight"), Held("gem_found")});
    // Runs whenever the badge is switched on, and bounces the whole button, not just the badge.
    effects::OnEnable(button.badge, {effects::Punch(button.button, 0.3f), effects::Sound(button.badge, "pop")});
    button.Add<game::ScreenToWorldSetterListener>().targets = {button};

    const auto canvas = kit::ScreenCanvas(flightRoot);
    // Between the mining camera's near plane and the cut through the soil.
    canvas->planeDistance = plan::kMineView.lens.nearClip + 0.9f;
    auto& handler = canvas.Add<game::WorldToUIHandler>();
    handler.canvas = canvas;
    // Both targets are empty points of no size: one 90 above the centre, the other at the centre.
    // The second shares its name with the button in the column but is a separate object.
    handler.targets = {kit::Group(canvas, "GemHighlightPoint").At(align::kCenter, {0, 90}).Size(0),
                       kit::Group(canvas, "GemButton").At(align::kCenter).Size(0)};
}

}  // namespace content
