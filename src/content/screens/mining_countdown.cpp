/*
 * Builds what the player sees as the time in the mine runs out: the seconds with their warnings,
 * the busted panel with its two answers, and the animation of being caught. AddCountdown makes the
 * controller first, and its helpers fill in the controller's parts as they create them.
 * AddCaughtAnimation needs that controller: it gives it the veil and a disabled animator, and
 * leads the clip's last event back to it. Flags steer the way-back hint and the shield over the
 * busted panel.
 */
#include "content/art/sounds.h"
#include "content/art/ui_kit.h"
#include "content/art/ui_shapes.h"
#include "content/flags.h"
#include "content/screens/buttons.h"
#include "content/screens/mining_screen.h"
#include "content/screens/regions.h"
#include "content/templates/effects.h"
#include "digging/level/mining_countdown_controller.h"
#include "digging/level/way_back_hint.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/data/asset_file.h"
#include "presentation/animation/animation_event_sender.h"

namespace content {
namespace {

namespace align = kit::align;
using engine::Ease;

void AddSeconds(kit::Node parent, game::MiningCountdownController& countdown) {
    // Raised a little, so that the arrow which points the way up the ladder stays clear of the seconds.
    constexpr engine::Vector2 kAboveArrow{0, 36};
    const auto place = regions::Add(parent, "Seconds", regions::kCountdown);
    // The glow starts with alpha 0 and the seconds start hidden, so neither is seen until the
    // countdown brings them up.
    countdown.bgText = kit::Picture(place, "Glow", shapes::Glow(), palette::kWhite.WithAlpha(0))
                           .Size(150)
                           .At(align::kCenter, kAboveArrow);
    countdown.bgTextColor = palette::kRed;
    countdown.timerText = kit::Text(place, "TimerText", "", 40).At(align::kCenter, kAboveArrow).Hidden();

    // Below the player, where the arrow leaves room and the thumb is on the stick.
    const auto hurry = regions::Add(parent, "Hurry", regions::kHurry);
    const auto warning = kit::Group(hurry, "Warning");
    kit::Text(warning, "Words", "Hurry back!", kit::kLarge).Tint(palette::kYellow).At(align::kTop);
    countdown.hurryText = warning.Hidden();

    // The way back is told from the countdown's first second, as it changes with where the player stands.
    auto& way = hurry.Add<game::WayBackHint>();
    way.text = kit::Text(hurry, "WayBack", "", kit::kBody).At(align::kBottom, {0, 8}).Hidden();
    // The listener sits on the region, which stays active while the text is hidden. The hint needs
    // a running countdown inside the mine, and gives way to the busted panel and to being caught.
    way.activityListener = flags::AddListener(hurry.Object(), {flags::Held("countdown"), flags::Held("in_mine"),
                                                               flags::Absent("failed_panel"), flags::Absent("caught")});

    auto& ticking = place.Add<engine::AudioSource>();
    ticking.clip = SoundClip("ticking");
    // The clip repeats until it is stopped, so whatever starts it must also end it.
    ticking.loop = true;
    countdown.countAudio = ticking;
}

void AddBustedPanel(kit::Node parent, game::MiningCountdownController& countdown) {
    const auto popup = kit::Popup(parent, "Busted", "Busted!", {420, 500}, palette::kRed);
    // Without a close button, the player has to choose between more time and giving up.
    popup.close.Hidden();
    countdown.failedPanel = popup.Hidden();
    countdown.failedParent = popup.content;

    const auto glow = kit::Picture(popup.body, "Glow", shapes::Glow(), palette::kOrange.WithAlpha(0.6f));
    effects::Pulse(kit::Icon(glow.At(align::kTop, {0, kit::kWide}).Size(190), "🚨", 128));
    kit::Paragraph(popup.body, "Reason", "You are out of power, and a guard has heard you digging.", 360)
        .At(align::kTop, {0, -152});

    // The button below is 60 high, so starting at 76 leaves a gap of 16 between the two.
    countdown.rewardAdButton =
        buttons::RewardAd(popup.body, "BuyTime", "More time").At(align::kBottom, {0, 76}).Size(300, 76);
    countdown.restartButton =
        kit::TextButton(popup.body, "GiveUp", "Give up", palette::kGrey).At(align::kBottom).Size(220, 60);

    // It takes no second answer on its way out.
    const auto shield = kit::TouchArea(popup.content, "Shield");
    // The shield is up while failed_panel is absent, so it drops when the panel opens and returns
    // as soon as the flag goes. The effect is tied to the parent, since the popup itself starts
    // hidden.
    effects::While(parent, {flags::Absent("failed_panel")}, {effects::Activate(parent, {shield})});
}

void AddBars(kit::Node parent) {
    constexpr int kBarsEachSide = 6;
    constexpr float kBarSpacing = 84;

    // The index runs from -6 to 5 and the half step centres the row: twelve bars from x = -462 to
    // 462, with a gap, not a bar, in the middle. Each bar is 28 wide, which leaves 56 between
    // neighbours.
    for (int i = -kBarsEachSide; i < kBarsEachSide; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * kBarSpacing;
        const auto bar = kit::Picture(parent, "Bar", shapes::Pill(), palette::kInk).At(align::kCenter, {x, 0});
        kit::Picture(bar.Size(28, 1500), "Steel", shapes::Pill(), palette::kIron).Stretch(3);
        kit::Picture(bar, "Shine", nullptr, palette::kSteel).Stretch({7, 15, 12, 12});
    }
    for (const float y : {-280.0f, 280.0f}) {
        const auto rail = kit::Picture(parent, "Rail", nullptr, palette::kInk).At(align::kCenter, {0, y});
        // The rail is 2 * 6 * 84 = 1008 wide and ends at 504 on either side, 28 beyond the outer
        // edge of the last bar at 476.
        kit::Picture(rail.Size(2 * kBarsEachSide * kBarSpacing, 36), "Steel", nullptr, palette::kIron).Stretch(3);
    }
}

/// The veil is left on and black. Whoever puts the player back in his cell takes it away.
engine::ClipPtr CaughtClip() {
    // Seconds from the start of the clip. The order must hold, as the tracks share these marks:
    // the bars land, the stamp is down, the fading begins, all is black, and then the end is
    // reported.
    constexpr float kSlam = 0.45f, kStamp = 0.75f, kDusk = 1.9f, kDark = 2.3f, kEnd = 2.4f;
    // The bars are 1500 high about their middle, so this lifts their lower ends to 750 above the
    // centre, out of sight on a canvas up to 1500 high.
    constexpr engine::Vector3 kAbove{0, 1500, 0};

    constexpr engine::FloatProperty kVeil{
        [](engine::SceneObject& object) { return object.GetComponent<engine::Image>()->GetColor().a; },
        [](engine::SceneObject& object, float alpha) {
            // The veil's image is disabled when it is built, so writing its alpha must also switch
            // it on, or the fade would not be seen.
            object.GetComponent<engine::Image>()->SetEnabled(true);
            object.GetComponent<engine::Image>()->SetAlpha(alpha);
        }};
    constexpr engine::FloatProperty kOpacity{
        [](engine::SceneObject& object) { return object.GetComponent<engine::CanvasGroup>()->Alpha(); },
        [](engine::SceneObject& object, float alpha) { object.GetComponent<engine::CanvasGroup>()->SetAlpha(alpha); }};

    // Tracks find their objects by name, so Veil, Lockup, Grate and Stamp must match the names
    // given in AddCaughtAnimation. The grate lands at 0.45, bounces up by 26 until 0.53 and
    // settles at 0.63. The lockup fades out while the veil turns black, both done at 2.3, and the
    // event follows at 2.4, when nothing is left to see.
    return engine::AnimationClip("Caught", kEnd)
        .Float("Veil", kVeil, {{0, 0}, {kSlam, 0.45f}, {kDusk, 0.55f}, {kDark, 1}})
        .Activate("Lockup", {{0, true}, {kDark, false}})
        .Float("Lockup", kOpacity, {{kDusk, 1}, {kDark, 0}})
        .Move("Grate", {{0, kAbove},
                        {kSlam, engine::kZero, Ease::InQuad},
                        {kSlam + 0.08f, {0, 26, 0}, Ease::OutQuad},
                        {kSlam + 0.18f, engine::kZero, Ease::InQuad}})
        .Activate("Stamp", {{0, false}, {kSlam, true}})
        .Scale("Stamp", {{kSlam, engine::kZero}, {kStamp, engine::kOne, Ease::OutBack}})
        .Event(kEnd, "InvokeVoidEvent")
        .Share();
}

}  // namespace

game::MiningCountdownController& AddCountdown(kit::Node screen) {
    const auto root = kit::Group(screen, "Countdown");
    auto& countdown = root.Add<game::MiningCountdownController>();
    // Read while the screen is being built, because BuildMiningScreen takes powerRatio from it
    // straight afterwards.
    countdown.countdownData = engine::ReadAssetFile<game::CountdownData>("countdown.json");
    countdown.idInvoker.id = "dig_restart";
    // These flags reach other pieces by name: countdown lets the way-back hint show, while
    // failed_panel silences that hint, drops the shield and counts against the exit button.
    countdown.countdownInvoker = flags::AddInvoker(root.Object(), "countdown");
    countdown.miningFailPanelInvoker = flags::AddInvoker(root.Object(), "mining_failed");
    countdown.failedPanelInvoker = flags::AddInvoker(root.Object(), "failed_panel");
    AddSeconds(root, countdown);
    AddBustedPanel(root, countdown);
    return countdown;
}

game::VoidEventListener& AddCaughtAnimation(kit::Node canvas, game::MiningCountdownController& countdown) {
    const auto root = kit::Group(canvas, "CaughtAnimation");
    countdown.caughtPanel = kit::Dimmer(root, "Veil").Tint(engine::kBlack);
    // The image alone is disabled, not its object, so the clip can still find it and switch it on.
    countdown.caughtPanel->SetEnabled(false);

    const auto lockup = kit::Group(root, "Lockup").Hidden();
    lockup.Add<engine::CanvasGroup>();
    // All bars and rails hang under one child, so the clip moves the whole grate with a single
    // track.
    AddBars(lockup.Object().AddChild("Grate"));

    const auto stamp = kit::Panel(lockup, "Stamp", palette::kRed).Size(400, 132).Hidden();
    stamp->GetTransform().SetLocalEulerAngles({0, 0, 7});
    kit::Text(stamp, "Word", "CAUGHT!", 72).Stretch({kit::kGap, kit::kGap, 0, kit::kSmall});
    // The clip activates the stamp at 0.45, just as the bars land, so this sound is heard as their
    // slam.
    effects::OnEnable(stamp, {effects::Sound(stamp, "door_slam")});

    countdown.caughtAnimator =
        root.Object().AddComponent<engine::Animator>(engine::AnimatorController::Playing(CaughtClip()));
    // The controller is set to play the clip, so the animator stays off until the player is
    // caught.
    countdown.caughtAnimator->SetEnabled(false);

    // The way back to the game: the clip's InvokeVoidEvent reaches this sender, which raises
    // OnAnimationEnd; the listener below hears it and calls OnRestartAnimationEnd. The sender
    // shares the animator's object. If a link is missing, the screen stays black and the countdown
    // never learns of the end.
    auto& sender = root.Add<game::AnimationEventSender>();
    sender.OnAnimationEnd = engine::Assets::Define<game::VoidEvent>("CaughtAnimationEnd", [](game::VoidEvent&) {});
    root.Add<game::AnimationEventBlocker>().animationEventSender = sender;

    auto& end = root.Add<game::VoidEventListener>();
    end.gameEvent = sender.OnAnimationEnd;
    end.responseCallbacks.AddAuthored(&countdown, &game::MiningCountdownController::OnRestartAnimationEnd);
    // Returned so that the caller can add responses of its own, which come after the countdown's.
    return end;
}

}  // namespace content
