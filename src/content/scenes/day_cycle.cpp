/*
 * Sets up a level's day clock and the panel that shows it. The two never refer to each other here:
 * the clock is given invokers for named flags, and the panel and its icons follow "day_or_night"
 * and "night", so the names must match.
 */
#include "content/scenes/day_cycle.h"

#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "content/scenes/level.h"
#include "content/screens/bars.h"
#include "content/screens/regions.h"
#include "content/templates/effects.h"
#include "presentation/panels/day_cycle_panel.h"
#include "prison/day_cycle/day_cycle_manager.h"

namespace content {

game::DayCycleManager& AddDayCycle(Level& level) {
    auto& clock = AddLevelManager<game::DayCycleManager>(level.scene, "DayCycle");
    engine::SceneObject& object = clock.GetObject();
    clock.dayInvoker = flags::AddInvoker(object, "day");
    clock.nightInvoker = flags::AddInvoker(object, "night");
    clock.dayOrNightInvoker = flags::AddInvoker(object, "day_or_night");
    clock.nightCountdownFinishInvoker = flags::AddInvoker(object, "night_over");
    clock.timerListener = flags::AddListener(object, {flags::Held("night"), flags::Held("in_mine")});
    return clock;
}

game::DayCyclePanel& AddDayPanel(kit::Node canvas) {
    constexpr float kIconSize = 54;
    constexpr float kIndent = 40;

    const auto root = regions::Add(canvas, "DayPanel", regions::kDayPanel);
    // The face starts one gap in from the root, and the icons below reach the same gap back out
    // over its left end.
    const auto face = kit::Pill(root, "Face").Stretch({kit::kGap, 0, 0, 0});
    const auto bar = bars::Bar(face, "DayBar", palette::kYellow, {0, 16}).Stretch({kIndent, kit::kGap, 33, 7});

    auto& panel = root.Add<game::DayCyclePanel>();
    panel.parent = face;
    panel.dayCycleBar = bar;
    panel.dayText = kit::Text(face, "DayText", "", 24).Stretch({kIndent, kit::kGap, 2, 24});
    // On the root, not on the face, so that hiding the face would not switch off the listener.
    panel.activityListener = flags::AddListener(root.Object(), {flags::Held("day_or_night")});

    // Sun and moon share one place, and the effect below shows the moon instead of the sun while
    // "night" is held.
    const auto sun = kit::Icon(face, "sun", kIconSize).At(kit::align::kLeft, {-kit::kGap, 0});
    const auto moon = kit::Icon(face, "moon", kIconSize).At(kit::align::kLeft, {-kit::kGap, 0});
    effects::While(root, {flags::Held("night")}, {effects::Activate(root, {moon}, {sun})});
    return panel;
}

}  // namespace content
