/*
 * Builds the badge from a few sketched parts, each with a short clip of its own. The clips share
 * no controller here: they keep in step because their times all count from kEntrance. The badge
 * unrolls from 1.3 to 1.8 seconds, the lips widen until 1.9 and the tongue comes out until 2.2.
 * The face's turn is the exception, with times of its own, and its animator is handed to the logo
 * handler.
 */
#include "content/screens/studio_logo.h"

#include "content/art/sketch.h"
#include "content/art/ui_kit.h"
#include "engine/animation/animator.h"
#include "firstplay/intro/logo_handler.h"
#include "presentation/audio/sound_manager.h"

namespace content {
namespace {

using namespace palette;
using engine::AnimationClip;
using engine::Ease;
using engine::Vector3;
namespace align = engine::align;

/// The publisher's own splash covers the screen until about then.
constexpr float kEntrance = 1.3f;

engine::Animator& Animate(kit::Node part, const AnimationClip& clip) {
    // The clips name their events by text, such as "OnLipsFinished", so each animated part gets
    // the component for those events beside its animator.
    part.Add<game::LogoAnimationEvents>();
    return part.Object().AddComponent<engine::Animator>(engine::AnimatorController::Playing(clip.Share()));
}

engine::SpritePtr Face() {
    return Sketch::MakeSprite("LogoFace", {60, 60}, [](Sketch& sketch) {
        sketch.Shade(Sketch::Box({0, 0}, {50, 50}, 16), kTeal, kTeal.Shaded(0.8f));
        sketch.Fill(Sketch::Disc({-10, 8}, 4.5f), kInk);
        sketch.Fill(Sketch::Stroke({{6, 7}, {10, 10}, {15, 7}}, 2), kInk);
        sketch.Outline(kInk, 3, 0);
    });
}

engine::SpritePtr Lips() {
    return Sketch::MakeSprite("LogoLips", {36, 16}, [](Sketch& sketch) {
        sketch.Fill(Sketch::Stroke({{-13, 4}, {-6, -1}, {6, -1}, {13, 4}}, 2.2f), kInk);
    });
}

engine::SpritePtr Tongue() {
    return Sketch::MakeSprite("LogoTongue", {16, 18}, [](Sketch& sketch) {
        sketch.Fill(Sketch::Box({0, 0}, {12, 15}, 6), kPink);
    });
}

void AddMouth(kit::Node face) {
    // The tongue is made before the lips, so that it comes out from behind them. Its pivot is near
    // its top edge, and so growing from a height of 0 stretches it downwards.
    const auto tongue =
        kit::Picture(face, "Tongue", Tongue()).Size(16, 18).At(align::kCenter, {3, -16}).Pivot({0.5f, 0.85f});
    Animate(tongue, AnimationClip("Tongue", kEntrance + 0.9f)
                        .Scale("", {{kEntrance + 0.6f, {1, 0, 1}}, {kEntrance + 0.9f, engine::kOne, Ease::OutBack}})
                        .Event(kEntrance + 0.9f, "OnTongueFinished"));
    const auto lips = kit::Picture(face, "Lips", Lips()).Size(36, 16).At(align::kCenter, {0, -8});
    Animate(lips,
            AnimationClip("Lips", kEntrance + 0.6f)
                .Scale("", {{kEntrance + 0.35f, {0.4f, 0.4f, 1}}, {kEntrance + 0.6f, engine::kOne, Ease::OutBack}})
                .Event(kEntrance + 0.6f, "OnLipsFinished"));
}

}  // namespace

void AddStudioLogo(kit::Node screen) {
    const auto badge = kit::Group(screen, "StudioLogo").At(align::kTopLeft, {kit::kGap, -kit::kGap}).Size(230, 60);
    const auto slide = kit::Group(badge, "Slide");
    Animate(slide, AnimationClip("Slide", kEntrance + 0.5f)
                       .Scale("", {{kEntrance, {0, 1, 1}}, {kEntrance + 0.5f, engine::kOne, Ease::OutCubic}})
                       .Event(kEntrance + 0.25f, "OnSlideHalfWay"));
    // With the pivot at the left edge, the growing width unrolls the badge to the right.
    slide.Pivot(align::kLeft);
    kit::Text(slide, "Studio", "Kelvo Studio", kit::kBody).At(align::kLeft, {68, 0});

    // The face is placed by its left edge, but its pivot is then its centre, about which the clip
    // turns it.
    const auto face = kit::Picture(slide, "Logo", Face()).Size(60).At(align::kLeft).Pivot(align::kCenter);
    AddMouth(face);
    auto& handler = badge.Add<game::LogoHandler>();
    handler.logoAnimator = Animate(face, AnimationClip("Logo", 0.7f)
                                             .Turn("", {{0, engine::kZero},
                                                        {0.2f, Vector3(0, 0, 20), Ease::OutQuad},
                                                        {0.7f, Vector3(0, 0, -8), Ease::OutBack}})
                                             .Event(0.7f, "OnLogoFinished"));
    handler.onIntroFinish.AddAuthored(&handler, [] {
        // The splash may run without a sound manager, and then the intro ends in silence.
        if (game::SoundManager::HasInstance()) game::SoundManager::Instance()->PlaySound("logo");
    });
}

}  // namespace content
