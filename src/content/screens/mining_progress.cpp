/*
 * Builds the progress display of the mining screen: a bar with segments along it, a diamond gauge
 * at its end for each area, and a small stack for diamonds already passed. The tracker receives
 * all of these parts and drives them. Segments are not made here but defined as a template, while
 * the gauges are created at once and start hidden.
 */
#include "content/art/icons.h"
#include "content/art/ui_kit.h"
#include "content/art/ui_shapes.h"
#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/screens/mining_screen.h"
#include "content/screens/regions.h"
#include "digging/level/mining_progress_tracker.h"
#include "engine/world/template.h"

namespace content {
namespace {

namespace align = kit::align;

constexpr engine::Vector2 kBarSize{264, 24};
constexpr float kGaugeSize = 54;

// Describes one segment for the template. Its fill and its tick are separate fillings, both
// running sideways, so the tracker can advance them independently.
void BuildSegment(engine::SceneObject& root) {
    const auto rim = kit::Picture(root, "Rim", shapes::Circle(), palette::kInk).Size(36);
    kit::Picture(rim, "Hollow", shapes::Circle(), palette::kDarkGrey).Stretch(3);
    const auto fill = kit::Picture(rim, "Fill", shapes::Circle(), palette::kCream).Stretch(3);
    const auto tick = kit::Picture(rim, "Tick", icons::Get("check")).Stretch(5);

    auto& segment = root.AddComponent<game::ProgressSegment>();
    segment.image = bars::Filling(fill, *fill, engine::Fill::Horizontal);
    segment.tick = bars::Filling(tick, *tick, engine::Fill::Horizontal);
}

/// A diamond's shadow, which the diamond fills from below.
kit::Node AddGauge(kit::Node parent, int area) {
    const engine::SpritePtr diamond = icons::Get("diamond");
    const auto shadow = kit::Picture(parent, fmt::format("Gauge{}", area), diamond, {0.5f, 0.52f, 0.66f});
    const auto fill = kit::Picture(shadow, "Fill", diamond).Stretch();
    // The filling sits on the shadow, not on the diamond inside it, so hiding or moving the
    // returned node takes the whole gauge along.
    return bars::Filling(shadow.Size(kGaugeSize).Hidden(), *fill, engine::Fill::Vertical);
}

}  // namespace

game::MiningProgressTracker& AddMiningProgress(kit::Node screen, int areaCount) {
    const auto root = regions::Add(screen, "MiningProgress", regions::kMiningProgress);
    auto& tracker = root.Add<game::MiningProgressTracker>();

    const auto bar = bars::Bar(root, "AreaBar", palette::kGreen, kBarSize).At(align::kTop, {0, -kit::kGap});
    tracker.fillBarController = bar;
    // Segments lie on the bar's fill image and are measured from its left end.
    tracker.segmentFolder = kit::Group(*bar->fillImage, "Segments").Pivot(align::kLeft);
    tracker.segmentTemplate = engine::Template::Define("ProgressSegment", BuildSegment);
    kit::Icon(bar, "pickaxe", 42).At(align::kLeft, {-30, 0});

    const auto goal = kit::Group(bar, "Goal").At(align::kRight, {36, 0}).Size(kGaugeSize);
    // The position in the list is the area's number: three areas give Gauge0 to Gauge2. They share
    // one place, which is why they start hidden. With no areas the list stays empty.
    for (int area = 0; area < areaCount; ++area) tracker.diamondFills.push_back(AddGauge(goal, area));

    // The diamonds of the cells that were dug past wait in a small stack.
    const auto stack = kit::Group(root, "Passed").At(align::kBottomRight, {-20, 0}).Size(28);
    const auto row = kit::Group(stack, "Gauges");
    // Gauges are 54 wide; at 0.55 they come to about 30, close to the stack's 28. Scaling the row
    // spares resizing each gauge that is put into it.
    row->GetTransform().SetLocalScale(engine::kOne * 0.55f);
    tracker.passedDiamondsParent = row;
    tracker.passedDiamondsText = kit::Text(stack, "Count", "", kit::kCaption).At(align::kRight, {kit::kGap, -4});

    root.Add<game::LevelProgressEventInvoker>().levelProgressInvoker =
        flags::AddInvoker(root.Object(), "level_progress");
    return tracker;
}

}  // namespace content
