/*
 * Builds a popup with two prison cards, one above the other, and wires them into a MapSelector.
 * Each card carries a MapSelection that holds its progress bar, name, finished mark and pin point;
 * the selector gets both cards, the breakout banner and a single pin. The cards come first,
 * because the pin is made as a child of the first card's pin point.
 */
#include "content/art/ui_kit.h"
#include "content/art/ui_shapes.h"
#include "content/screens/mining_screen.h"
#include "content/screens/panels.h"
#include "digging/level/map_selector.h"

namespace content {
namespace {

namespace align = kit::align;

// Two cards take 328 of the popup's height of 540; the rest goes to its frame and the gap where
// the arrow stands.
constexpr float kCardHeight = 164;

kit::Widget<game::MapSelection> AddPrison(kit::Node parent, std::string name, std::string title,
                                          std::string_view picture, engine::Color sky) {
    const auto card = kit::Card(parent, std::move(name)).Size(404, kCardHeight);
    const auto view = kit::Picture(card, "View", shapes::Rounded(), sky).At(align::kLeft, {12, 3}).Size(132);
    kit::Icon(view, picture, 100);

    const auto bar = kit::Bar(card, "Progress", palette::kGreen, {232, 36}).At(align::kBottomRight, {-14, 28});
    const auto caption = kit::Text(card, "Name", std::move(title), 32).At(align::kTopRight, {-14, -30}).Size(232, 48);
    // It has the same place and size as the name, so it starts hidden; shown together, the two
    // would overlap.
    const auto escaped = kit::Text(card, "Escaped", "<icon=check> Escaped", 32).At(align::kTopRight, {-14, -30});

    auto& entry = card.Add<game::MapSelection>();
    // A group of size zero is a mere point, so the pin's position does not depend on the size of a
    // box.
    entry.pinPoint = kit::Group(view, "PinPoint").At(align::kTopLeft, {6, 0}).Size(0);
    entry.fillImage = bar.fill;
    entry.percentageText = bar.label;
    entry.mapNameText = caption.Tint(palette::kYellow);
    entry.completeObject = escaped.Size(232, 48).Tint(palette::kGreen).Hidden();
    // The order counts: first no special material, then the grey one.
    entry.materials = {nullptr, shapes::GreyMaterial()};
    return entry;
}

}  // namespace

game::MapSelector& AddMap(kit::Node canvas) {
    const auto map = panels::Popup<game::MapSelector>(canvas, "Map", "Escape plan", {460, 540});
    map->invokeCriticalPanel = true;
    panels::ShowSound(*map);

    kit::Icon(map.body, "arrow_down", 56);
    const auto first = AddPrison(map.body, "FirstPrison", "Tarnwick Jail", "🏰", palette::kDaySky).At(align::kTop);
    const auto second = AddPrison(map.body, "SecondPrison", "The Fortress", "🏯", palette::kSand).At(align::kBottom);
    map->mapSelections = {first, second};
    map->item = second.Pivot(align::kCenter);

    // Over the arrow between the two, while the map shows a breakout.
    const auto breakout = kit::Card(map.body, "Breakout", palette::kYellow).Size(404, 92).Pivot(align::kCenter);
    map->breakoutText = kit::Text(breakout, "Words", "", 28).Stretch({14, 6, 14, 6});
    map->breakout = breakout.Hidden();
    // The pin starts on the first prison; moving it means giving it another card's pin point.
    map->pin = kit::Icon(first->pinPoint->GetObject(), "pin", 52);
    return *map;
}

}  // namespace content
