/*
 * Puts together the canvas shown while the player digs and connects its parts to one controller.
 * The progress display, the exit button and the countdown are built in turn and handed to that
 * controller; the dig button, a group for further controls and the listener for the caught
 * animation go back to the caller. The order of the steps matters twice: later siblings cover
 * earlier ones, and the stat bars need a number which the countdown has loaded.
 */
#include "content/screens/mining_screen.h"

#include "content/art/ui_kit.h"
#include "content/flags.h"
#include "content/screens/bars.h"
#include "content/screens/regions.h"
#include "content/screens/sorting.h"
#include "digging/level/mining_canvas_controller.h"
#include "digging/level/mining_countdown_controller.h"
#include "digging/level/mining_progress_tracker.h"
#include "presentation/buttons/clicker_button.h"
#include "presentation/buttons/mining_exit_button.h"

namespace content {
namespace {

namespace align = kit::align;

game::ClickerButton& AddDigButton(kit::Node screen) {
    const auto place = regions::Add(screen, "Dig", regions::kDigButton);
    const auto button = kit::RoundButton(place, "DigButton", "pickaxe", palette::kOrange, 152);
    button.Add<engine::KeyShortcut>();

    auto& clicker = button.Add<game::ClickerButton>();
    clicker.button = button;
    // It stands where a thumb rests to steer: a press that slides walks the player.
    clicker.steerDistance = 40;
    // The animation hangs on the button's own click, beside whatever the returned clicker is given
    // to do.
    button->onClick.AddAuthored(&clicker, &game::ClickerButton::ClickAnimation);
    return clicker;
}

game::MiningExitButton& AddExitButton(kit::Node screen) {
    const auto place = regions::Add(screen, "Exit", regions::kExitButton);
    const auto button = kit::RoundButton(place, "ExitButton", "bed", palette::kBlue, 96).Hidden();
    kit::Text(button, "Caption", "Leave", kit::kBody).At(align::kBottom, {0, -kit::kGap});

    // The component and its listener live on the region, because the button starts hidden and has
    // to be brought back from outside.
    auto& exit = place.Add<game::MiningExitButton>();
    exit.button = button;
    // Leaving is ruled out once the player is caught, the busted panel is up or the night is over.
    exit.buttonClickListener = flags::AddListener(
        place.Object(), {flags::Absent("caught"), flags::Absent("failed_panel"), flags::Absent("night_over")});
    return exit;
}

/// A bar with an icon over its left end.
kit::Widget<game::FillBarController> AddStatBar(kit::Node parent, std::string name, std::string_view icon,
                                                engine::Color color) {
    const auto bar = bars::Bar(parent, std::move(name), color, {264, 26});
    kit::Icon(bar, icon, 38).At(align::kLeft, {-22, 0});
    return bar;
}

// The mark is placed by `powerMark` as a share of the fill image's width: 0.25 would put it a
// quarter of the way from the left. It must be the same ratio the countdown uses, so it is passed
// in from the countdown's data.
void AddStatBars(kit::Node screen, game::MiningCanvasController& controller, float powerMark) {
    const auto place = regions::Add(screen, "MiningBars", regions::kMiningBars);
    controller.staminaFillBar = AddStatBar(place, "StaminaBar", "energy", palette::kYellow).At(align::kBottom, {11, 4});

    const auto power = AddStatBar(place, "PowerBar", "strength", palette::kRed).At(align::kTop, {11, -4});
    controller.powerFillBar = power;
    // Below this mark the countdown starts.
    kit::Picture(*power->fillImage, "Mark", nullptr, palette::kWhite).At({powerMark, 0.5f}).Size(3, 20);

    auto& capsule = place.Add<game::PowerCapsuleBar>();
    capsule.parent = power;
    // The listener is on the region and not on the power bar, so it keeps hearing the night flag
    // if the bar is switched off.
    capsule.activityListener = flags::AddListener(place.Object(), {flags::Held("night")});
}

}  // namespace

MiningScreen BuildMiningScreen(engine::SceneObject& root, int areaCount) {
    const auto canvas = kit::ScreenCanvas(root, sorting::kMining);
    const auto screen = kit::Group(canvas, "MiningScreen");

    // The screen starts clear and lets touches through to what lies beneath. Its objects stay
    // active, so showing it means restoring all three settings, not just the alpha.
    auto& group = screen.Add<engine::CanvasGroup>();
    group.SetAlpha(0);
    group.SetInteractable(false);
    group.SetBlocksTouches(false);

    auto& controller = screen.Add<game::MiningCanvasController>();
    controller.canvasAlpha = group;
    controller.miningProgressTracker = AddMiningProgress(screen, areaCount);
    controller.miningExitButton = AddExitButton(screen);
    game::ClickerButton& digButton = AddDigButton(screen);

    // The busted panel comes after the controls, so that it covers them.
    const auto controls = kit::Group(screen, "Controls");
    // The controls group already exists and so lies under the busted panel, but its bars have to
    // wait: the power bar's mark needs powerRatio, which AddCountdown reads.
    game::MiningCountdownController& countdown = AddCountdown(screen);
    controller.miningCountdownController = countdown;
    AddStatBars(controls, controller, countdown.countdownData.powerRatio);

    // Made last and on the canvas itself, so it covers the mining screen and does not share its
    // alpha.
    return {controller, digButton, controls, AddCaughtAnimation(canvas, countdown)};
}

}  // namespace content
