/*
 * Makes the clips for digging with a pick, with one in each hand and with a drill, on the ground
 * and on a ladder. Build sets up the poses, mostly by changing one that came before, and passes
 * them to Swing, DoubleSwing or Drill, which supply the timing. These take their beat from
 * kSwingHitTime and kSwingLength, so the clips stay in step with one another. DigClips builds the
 * list once and hands out the same one afterwards.
 */
#include "content/art/character/clips.h"
#include "content/art/character/motion.h"
#include "content/art/character/poses.h"

namespace content {
namespace {

using engine::Ease;
using namespace poses;

// The recovery must last longer than 0.13 seconds, as Swing and DoubleSwing place keys 0.08 and
// 0.13 after the hit, before the final one.
constexpr float kSwingLength = kSwingHitTime + kSwingRecoverTime;

Pose Ready() { return Braced().Hands(0.4f, 0.72f, 0.22f).Grips(30, 0, -18).With(kStern); }

/// A slow wind-up, a fast strike, and a moment with the tool stuck in the block.
std::vector<PoseKey> Swing(const Pose& ready, const Pose& windUp, const Pose& hit) {
    // The wind-up takes 65 per cent of the time to the hit and the blow the rest: a hit at 0.2
    // would be wound up by 0.13. InQuad gathers speed, so the tool is fastest as it lands. Mixing
    // 8 per cent of the wind-up back in then eases it out slightly. Starting and ending on `ready`
    // lets swings follow one another.
    return {{0, ready},
            {kSwingHitTime * 0.65f, windUp.With(kStern), Ease::OutQuad},
            {kSwingHitTime, hit.With(kEffort), Ease::InQuad},
            {kSwingHitTime + 0.08f, Mix(hit, windUp, 0.08f).With(kEffort), Ease::OutQuad},
            {kSwingLength, ready}};
}

/// One pick after the other; the second blow is only for show.
engine::ClipPtr DoubleSwing(std::string name, const Pose& windUp, const Pose& hit) {
    Pose first = hit.With(kEffort);
    // While the right hand strikes, the left waits where the wind-up held the right. Sideways
    // distances count outwards for either hand, so the value needs no change of sign. Mirroring
    // this pose then gives the second blow, with the raised hand coming down.
    first.leftHand = windUp.rightHand;
    const float second = kSwingHitTime + 0.13f;
    return Act(std::move(name),
               {{0, Ready()},
                {kSwingHitTime * 0.65f, windUp.With(kStern), Ease::OutQuad},
                {kSwingHitTime, first, Ease::InQuad},
                {second, first.Mirrored(), Ease::InQuad},
                {kSwingLength, Ready()}},
               {{second, "PlayFakeEffect"}});
}

engine::ClipPtr Drill(std::string name, const Pose& aim, const Pose& push) {
    // The same trembling pose is used for two keys, so the drill shakes in place from 0.12 to
    // 0.45. Both particle events, at 0.15 and 0.43, fall within that hold.
    const Pose boring = push.With(kEffort).Trembling(1.6f);
    return Act(std::move(name), {{0, aim}, {0.12f, boring}, {0.45f, boring}, {kSwingLength, aim}},
               {{0.15f, "PlayMineParticle"}, {0.43f, "PlayMineParticle"}});
}

ClipList Build() {
    // The poses are const, so a chained call yields a changed copy and leaves its base as it was.
    const Pose overhead = Ready()
                              .Hips(0, -0.02f, -0.05f)
                              .Lean(-16, 22)
                              .Look(8, -18)
                              .Right(0.46f, 1.32f, -0.04f)
                              .RightGrip(-55)
                              .Left(0.25f, 0.9f, 0.32f);
    const Pose chop = Ready()
                          .Hips(0, -0.11f, 0.06f)
                          .Lean(20, -18)
                          .Look(-14, 14)
                          .Right(0.38f, 0.92f, 0.4f)
                          .RightGrip(48, 14)
                          .Left(0.38f, 0.68f, -0.12f);
    const Pose aside = Ready()
                           .Tilt(0, 14)
                           .Lean(-4, 46)
                           .Look(0, -48)
                           .Right(0.56f, 1.0f, 0.02f)
                           .RightGrip(-30, 20, -40)
                           .Left(0.1f, 0.85f, 0.32f);
    // Starts from `chop`, so whatever is not set again here, such as the hips and the left hand,
    // follows any change to it.
    const Pose sweep = chop.Tilt(0, -10).Lean(14, -26).Look(-10, 30).Right(0.32f, 0.9f, 0.42f).RightGrip(58, 25, -25);
    const Pose low = Ready().Hips(0, -0.14f, 0).Lean(6, 20).Look(-30, -10).Right(0.46f, 0.95f, -0.08f).RightGrip(-100);
    const Pose high =
        Ready().Hips(0, -0.02f, 0).Lean(-10, -10, 8).Look(-28, 0, 6).Right(0.44f, 1.45f, 0.1f).RightGrip(0, 0, 4);
    const Pose straddle = Ready().Feet(0.23f, 0.09f, 0).Hips(0, -0.05f, 0);
    const Pose raised = straddle.Stretch(0.06f).Lean(-14, 10).Look(22).Hands(0.45f, 1.38f, 0.04f).Grips(-50);
    const Pose smash =
        straddle.Stretch(-0.06f).Hips(0, -0.15f, -0.16f).Lean(46).Look(-8).Hands(0.1f, 0.8f, 0.38f).Grips(90);

    // Base of the ladder poses, the drill's included. Changing it moves them all, so check that
    // the hands and feet still meet the rungs.
    const Pose ladder = OnLadder().RightGrip(10);
    const Pose ladderLow = ladder.Lean(-8, 16).Look(-32).Right(0.5f, 0.95f, -0.16f).RightGrip(-100);
    const Pose ladderHigh =
        ladder.Hips(0, 0, -0.04f).Lean(-6, -6, 8).Look(-34).Right(0.37f, 1.5f, 0.04f).RightGrip(-10, 0, 10);

    const Pose drill = Braced().Right(0.12f, 0.72f, 0.24f).Left(0.04f, 0.78f, 0.34f).With(kStern);
    const Pose drillUp = drill.Lean(-12).Look(-26).Right(0.4f, 1.15f, 0.28f).Left(0, 1.05f, 0.34f).RightGrip(-78);
    const Pose drillDown =
        drill.Feet(0.23f, 0.09f, 0).Lean(24).Look(14).Right(0.06f, 0.8f, 0.34f).Left(0.08f, 0.84f, 0.34f).RightGrip(66);
    const Pose drillLadder = ladder.Look(-32).Right(0.42f, 1.2f, 0.08f).RightGrip(-90);

    // Swing's clips carry no event of their own; only the two loops at the end add one, at the
    // moment of the hit. Those loops last 0.7 and 1.0 seconds, so kSwingLength has to fit within
    // the shorter. They close smoothly because Swing ends on the pose it began with.
    return {
        Act("Front1", Swing(Ready(), overhead, chop)),
        Act("Front2", Swing(Ready(), aside, sweep)),
        Act("Up", Swing(Ready(), low, high)),
        Act("Down", Swing(straddle, raised, smash)),
        Act("LadderDig", Swing(ladder, ladderLow, ladderHigh)),
        DoubleSwing("FrontBothHand", overhead, chop),
        DoubleSwing("UpBothHand", low, high),
        Drill("DrillFront", drill,
              drill.Hips(0, -0.09f, 0.08f)
                  .Lean(14)
                  .Look(-10)
                  .Right(0.1f, 0.82f, 0.34f)
                  .Left(0.04f, 0.88f, 0.4f)
                  .RightGrip(-14)),
        Drill("DrillUp", drillUp, drillUp.Hips(0, -0.02f, 0).Right(0.42f, 1.34f, 0.24f)),
        Drill("DrillDown", drillDown, drillDown.Hips(0, -0.14f, -0.08f)),
        Drill("DrillLadder", drillLadder, drillLadder.Right(0.4f, 1.45f, 0.08f)),
        // Rocks that are mined by standing next to them, and inmates at work.
        Loop("MineRock", 0.7f, Swing(Ready(), overhead, chop), {{kSwingHitTime, "OnResourceHit"}}),
        Loop("MiningVertical", 1.0f, Swing(Ready(), overhead, chop), {{kSwingHitTime, "PlayMineParticleNpc"}}),
    };
}

}  // namespace

const ClipList& DigClips() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ClipList clips = Build();
    return clips;
}

}  // namespace content
