/*
 * Defines how people stand, walk, run, climb, crawl and handle things, as functions from a phase
 * to a Pose. AddStance combines a Manner for the upper body with Standing and with Striding in two
 * gaits, which yields three clips for each manner. Single movements are written directly in Build
 * as cycles, loops or acts. MovementClips builds the list on its first call and shares it
 * afterwards. Every periodic term uses a whole multiple of the phase, so that the cycles close.
 */
#include <algorithm>
#include <cmath>

#include "content/art/character/clips.h"
#include "content/art/character/motion.h"
#include "content/art/character/poses.h"

namespace content {
namespace {

using engine::Ease;
using namespace poses;

// One full cycle of two steps: its length in seconds, how far a foot swings to the front and back,
// how high it lifts, and the posture that goes with it.
struct Gait {
    float length;
    float stride;
    float lift;
    float bounce;
    float lean;
    float handHeight;
};

constexpr float kStanceLength = 3.2f;

constexpr Gait kWalk{0.64f, 0.2f, 0.11f, 0.035f, 4, 0.57f};
constexpr Gait kRun{0.5f, 0.29f, 0.25f, 0.085f, 14, 0.74f};

/// What the upper body does on top of standing, walking or running.
using Manner = Pose (*)(Pose legs, float phase);

Pose Standing(float phase) {
    const float sway = Wave(phase);
    const float settle = Wave(phase * 2);
    return Pose()
        .Hips(0.015f * sway, -0.018f + 0.008f * settle, 0)
        .Lean(0, 3 * sway, 2 * sway)
        .Look(0, 7 * Wave(phase + 0.2f), -2 * sway)
        .Hands(0.37f, 0.55f + 0.01f * settle, 0.05f);
}

/// The left foot lands at a quarter of the cycle and the right at three quarters.
Pose Striding(const Gait& gait, float phase) {
    const float swing = Wave(phase);
    const float passing = Wave(phase + 0.25f);
    // Each foot is lifted for the half cycle in which it moves forward, and is down again when it
    // is furthest in front. The left one peaks at phase 0 and lands at 0.25.
    const float leftLift = std::max(passing, 0.0f);
    const float rightLift = std::max(-passing, 0.0f);
    // Two bounces a cycle, one for each step. The shift puts the lowest points at 0.4 and 0.9, a
    // little after the landings.
    const float hop = gait.bounce * (0.5f + 0.5f * Wave(phase * 2 - 0.05f));
    const float reach = gait.stride * swing;
    // Hips, chest and head turn by 7, -17 and 9 times the swing, which nearly cancels, so the face
    // stays ahead. Each hand swings against the foot on its own side. The extra 0.4 of the lift
    // raises a foot that trails: in a walk the left one is at 0.134 at phase 0.75.
    return Pose()
        .Move(0, hop, 0)
        .Stretch(hop * 0.6f - 0.02f)
        .Hips(0, -0.04f, 0)
        .Tilt(0, 7 * swing, -2 * passing)
        .Lean(gait.lean, -17 * swing, 3 * passing)
        .Look(-gait.lean * 0.7f, 9 * swing)
        .LeftFoot(0.12f, 0.09f + gait.lift * leftLift + gait.lift * 0.4f * std::max(-swing, 0.0f), reach,
                  10 - 30 * swing)
        .RightFoot(0.12f, 0.09f + gait.lift * rightLift + gait.lift * 0.4f * std::max(swing, 0.0f), -reach,
                   10 + 30 * swing)
        .Left(0.36f, gait.handHeight - 0.2f * reach, 0.06f - reach)
        .Right(0.36f, gait.handHeight + 0.2f * reach, 0.06f + reach);
}

/// What standing still adds once in its whole cycle, on top of the manner.
using Moment = Pose (*)(Pose pose, float phase);

void AddStance(ClipList& clips, const std::string& name, Manner manner, Moment moment = nullptr,
               const ClipEvents& standingEvents = {}) {
    clips.push_back(Cycle(
        name, kStanceLength,
        [=](float phase) {
            // The manner runs four times in the standing clip, once every 0.8 seconds, which is
            // near the pace of a step. The moment gets the plain phase and so happens once.
            const Pose pose = manner(Standing(phase), phase * 4);
            return moment ? moment(pose, phase) : pose;
        },
        standingEvents));
    for (const auto& [suffix, gait] : {std::pair{"Walk", kWalk}, std::pair{"Run", kRun}}) {
        const auto poseAt = [=, gait = gait](float phase) { return manner(Striding(gait, phase), phase); };
        // Matches the landings in Striding: 0.16 and 0.48 seconds for the walk, 0.125 and 0.375
        // for the run. Both must change together.
        const ClipEvents steps{{gait.length * 0.25f, "OnStepLeft"}, {gait.length * 0.75f, "OnStepRight"}};
        // The plain stance gives "Walk" and "Run"; others put their name in front, as in
        // "CarryWalk".
        clips.push_back(Cycle(name == "Idle" ? suffix : name + suffix, gait.length, poseAt, steps));
    }
}

Pose Free(Pose legs, float) { return legs; }
// The chest turns against the hips by the same angle, so the load points straight ahead while the
// legs stride. Pushing does the same.
Pose Carrying(Pose legs, float) { return legs.Lean(-5, -legs.tilt.y).Look(2).Hands(0.22f, 0.72f, 0.36f); }
Pose HoldingPick(Pose legs, float) { return legs.Right(0.4f, 0.7f, 0.2f).RightGrip(30, 0, -18); }
Pose HoldingPicks(Pose legs, float) { return legs.Hands(0.4f, 0.7f, 0.2f).Grips(30, 0, -18); }
Pose HoldingDrill(Pose legs, float) { return legs.Right(0.14f, 0.7f, 0.26f).Left(0.04f, 0.76f, 0.36f).RightGrip(10); }
Pose Pushing(Pose legs, float) { return legs.Lean(10, -legs.tilt.y).Look(-6).Hands(0.2f, 0.88f, 0.38f).With(kHappy); }

Pose Mopping(Pose legs, float phase) {
    const float sweep = Wave(phase);
    return legs.Lean(14, 22 * sweep)
        .Look(6, -10 * sweep)
        .Right(0.05f, 0.7f, 0.34f)
        .Left(-0.05f, 0.88f, 0.24f)
        .RightGrip(-42, 0, 12 * sweep);
}

Pose Wiping(Pose legs, float phase) {
    // The hand's forward motion runs a quarter cycle ahead of its sideways motion, which draws an
    // ellipse, twice in each phase.
    return legs.Lean(20, 8 * Wave(phase * 2))
        .Look(4)
        .Left(0.3f, 0.8f, 0.28f)
        .Right(0.15f + 0.14f * Wave(phase * 2), 0.86f, 0.34f + 0.07f * Wave(phase * 2 + 0.25f));
}

Pose Shivering(Pose legs, float) {
    return legs.Lean(10).Left(-0.12f, 0.9f, 0.22f).Right(-0.12f, 0.8f, 0.23f).With(kWorried).Trembling();
}

Pose Wheezing(Pose legs, float phase) {
    // Cutting off the negative half leaves a pause as long as the cough.
    const float cough = std::max(Wave(phase), 0.0f);
    return legs.Lean(10 + 14 * cough).Look(8 * cough).Right(0.04f, 1.08f, 0.36f).With(kHurt);
}

Pose Aching(Pose legs, float phase) {
    return legs.Lean(24, 0, 4 * Wave(phase)).Look(-12).Left(0.06f, 0.72f, 0.24f).Right(0.06f, 0.62f, 0.24f).With(kSad);
}

Pose Drooping(Pose legs, float) { return legs.Lean(20).Look(8, 0, 8).Hands(0.3f, 0.54f, 0.18f).With(kSad); }

/// When a sick patient may throw up: the middle of the standing cycle.
constexpr float kRetchPhase = 0.55f;

/// Doubles over with the mouth open, once, about kRetchPhase.
Pose Retching(Pose pose, float phase) {
    // Rises from 0 to 1 and back within 0.1 of the phase on either side, and the next line smooths
    // the corners. At phase 0.6 both values are 0.5. Elsewhere the amount is 0, so the ends of the
    // loop are untouched.
    const float near = std::max(0.0f, 1 - std::abs(phase - kRetchPhase) / 0.1f);
    const float amount = near * near * (3 - 2 * near);
    const Pose retch = pose.Hips(0, -0.06f, -0.04f).Lean(48, 0, 0).Look(18).With({0.15f, -22, 0.25f, 1.2f});
    return Mix(pose, retch, amount);
}

Pose Climbing(float phase) {
    const float step = Wave(phase);
    // Leads the step by a quarter cycle, so it is positive while the left hand rises. That hand is
    // then drawn back from the ladder by up to 0.05. Each hand goes up together with the opposite
    // foot.
    const float pull = Wave(phase + 0.25f);
    return OnLadder()
        .Hips(0.03f * step, -0.03f, -0.04f)
        .Lean(0, 0, -5 * step)
        .Left(0.3f, 1.1f + 0.2f * step, 0.3f - 0.05f * std::max(pull, 0.0f))
        .Right(0.3f, 1.1f - 0.2f * step, 0.3f - 0.05f * std::max(-pull, 0.0f))
        .LeftFoot(0.13f, 0.21f - 0.12f * step, 0.15f)
        .RightFoot(0.13f, 0.21f + 0.12f * step, 0.15f);
}

Pose Crawling(float phase, float effort) {
    // Effort scales all of the motion but not the posture, so crawling and waiting on all fours
    // share one function and blend well.
    const float reach = Wave(phase) * effort;
    const float lift = Wave(phase + 0.25f) * effort;
    // Planted hands keep to the floor while the chest rocks above them. Tilt and lean pitch the
    // body by 72 in all, and the look takes back 58 so that the face points forward.
    return Pose()
        .Planted()
        .Hips(0, -0.22f, -0.25f)
        .Tilt(62, 0, 7 * reach)
        .Lean(10, 0, -12 * reach)
        .Look(-58, 0, 4 * reach)
        .Left(0.28f, 0.08f + 0.09f * std::max(lift, 0.0f), 0.22f + 0.14f * reach)
        .Right(0.28f, 0.08f + 0.09f * std::max(-lift, 0.0f), 0.22f - 0.14f * reach)
        .LeftFoot(0.15f, 0.12f, -0.5f - 0.1f * reach, 100)
        .RightFoot(0.15f, 0.12f, -0.5f + 0.1f * reach, 100);
}

Pose PickingLock(float phase) {
    const float fiddle = Wave(phase * 6);
    // Positive only in the second half of the cycle. The cube turns the wave into a short glance
    // that peaks at phase 0.75, or 1.8 seconds into the clip.
    const float glance = std::pow(std::max(Wave(phase - 0.5f), 0.0f), 3.0f);
    return Crouch()
        .Look(-14, 65 * glance, 8)
        .With(kSly)
        .Left(0.08f, 0.98f, 0.4f)
        .Right(0.08f + 0.025f * fiddle, 0.93f + 0.02f * fiddle, 0.4f)
        .RightGrip(90, 25 * fiddle);
}

Pose ShakingDice(float phase) {
    // Zero at phase 0, where DiceThrow picks the pose up, so the throw can follow the end of a
    // shaking cycle without a jump.
    const float rattle = Wave(phase * 3);
    return Braced()
        .Lean(12, 14, 3 * rattle)
        .Look(-4, -10)
        .With(kSly)
        .Right(0.32f, 1.02f + 0.08f * rattle, 0.3f)
        .Left(0.29f, 0.64f, 0.05f);
}

/// The dice have just left the hand, flung across the table.
Pose ThrowingDice() {
    return Braced().Lean(18, -8).Look(-10, 6).With(kHappy).Right(0.16f, 1.0f, 0.55f).Left(0.29f, 0.64f, 0.05f);
}

ClipList Build() {
    ClipList clips;
    AddStance(clips, "Idle", Free);
    AddStance(clips, "Carry", Carrying);
    AddStance(clips, "HoldPick", HoldingPick);
    AddStance(clips, "HoldPicks", HoldingPicks);
    AddStance(clips, "HoldDrill", HoldingDrill);
    AddStance(clips, "MopMachine", Pushing);
    AddStance(clips, "Mop", Mopping);
    AddStance(clips, "Wipe", Wiping);
    AddStance(clips, "Sick1", Shivering);
    AddStance(clips, "Sick2", Wheezing);
    // The event falls at 1.76 seconds, the deepest point of Retching. It belongs to the standing
    // clip alone; walking and running get only their steps.
    AddStance(clips, "Sick3", Aching, Retching, {{kRetchPhase * kStanceLength, "OnVomit"}});
    AddStance(clips, "Sick4", Drooping);

    const Pose slide = OnLadder().Hands(0.3f, 1.25f, 0.26f).Feet(0.27f, 0.2f, 0.2f, -20).Look(18, 25).With(kHappy);
    const Pose leap =
        Pose().Stretch(0.1f).Hands(0.42f, 1.35f, 0.2f).LeftFoot(0.13f, 0.34f, 0.2f).RightFoot(0.13f, 0.14f, -0.18f, 50);
    // The hands come down at phases 0.25 and 0.75 of the 0.8 second crawl. CrawlIdle goes without
    // these events.
    const ClipEvents handsDown{{0.2f, "OnCrawlLeft"}, {0.6f, "OnCrawlRight"}};
    // LadderSlip has a single key, so its trembling alone moves it. Jump has no key at 0 and
    // therefore starts from standing; it ends still in the leap.
    clips.insert(clips.end(), {
                                  Cycle("Climb", 0.7f, Climbing),
                                  Loop("LadderSlip", 0.5f, {{0, slide.Trembling(0.5f)}}),
                                  Act("Jump", {{0.12f, Crouch().Hands(0.36f, 0.62f, -0.24f)},
                                               {0.3f, leap.With(kHappy), Ease::OutQuad},
                                               {0.7f, leap.Stretch(0)}}),
                                  Cycle("CrawlIdle", 2.0f, [](float phase) { return Crawling(phase, 0.1f); }),
                                  Cycle(
                                      "Crawl", 0.8f, [](float phase) { return Crawling(phase, 1); }, handsDown),
                                  Cycle("LockPick", 2.4f, PickingLock),
                                  Cycle("DiceRoll", 0.8f, ShakingDice),
                                  Act("DiceThrow", {{0, ShakingDice(0)},
                                                    {0.4f, ShakingDice(0).Lean(4, 24).Right(0.36f, 1.22f, -0.08f)},
                                                    {0.6f, ThrowingDice(), Ease::OutQuad},
                                                    {1.2f, ThrowingDice().Lean(6).Right(0.26f, 0.92f, 0.3f)}}),
                              });
    return clips;
}

}  // namespace

const ClipList& MovementClips() {
    // Built once, on the first call. The reference stays valid until the program's statics are
    // destroyed.
    static const ClipList clips = Build();
    return clips;
}

}  // namespace content
