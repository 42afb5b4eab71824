/*
 * Makes the clips for fist fights, for the slapping contest and for its crowd. Small helpers shape
 * the moves that recur, such as a punch or a fall, while the rest are written out as lists of
 * timed poses. Blows report themselves through an event at the same time as the pose that lands,
 * so the two times have to be changed together. FightClips joins the three groups into one list on
 * first use.
 */
#include "content/art/character/clips.h"
#include "content/art/character/motion.h"
#include "content/art/character/poses.h"

namespace content {
namespace {

using engine::Ease;
using namespace poses;

Pose Bobbing(float phase) {
    // Twice the phase makes the body dip two times for one sway from side to side. With a Wave
    // between -1 and 1, the hips' height runs from -0.095 to -0.045, so the knees stay bent.
    const float bob = Wave(phase * 2);
    return FistsUp().Hips(0.025f * Wave(phase), -0.07f + 0.025f * bob, 0).Lean(8, 16, 4 * Wave(phase));
}

engine::ClipPtr Punch(std::string name, const Pose& windUp, const Pose& hit, float hitTime, std::string event) {
    // Timed back from the hit, which must come later than 0.09 so that the wind-up falls after the
    // start. For 0.68 the fist is drawn back at 0.59, lands at 0.68, stays out until 0.75 and is
    // home at 0.95. The event uses `hitTime` itself, so it can't drift from the blow.
    return Act(std::move(name),
               {{0, FistsUp()},
                {hitTime - 0.09f, windUp, Ease::OutQuad},
                {hitTime, hit, Ease::InQuad},
                {hitTime + 0.07f, hit},
                {hitTime + 0.27f, FistsUp()}},
               {{hitTime, std::move(event)}});
}

/// Sitting on the floor after a beating.
Pose Dazed() { return OnFloor().Lean(-8, 0, 8).Look(12, 0, 14).With(kHurt); }

/// Reels, flies backwards and stays down.
engine::ClipPtr KnockDown(std::string name, float height, float spin) {
    const Pose reel = Braced().Lean(-24).Look(-24).Hands(0.45f, 0.95f, 0.25f).With(kHurt);
    // `height` is how far the body is thrown up and `spin` how far it twists on the way; 0 sends
    // it straight back.
    const Pose flying =
        reel.Turn(-62, spin).Move(0, height, 0.2f).Feet(0.2f, 0.25f, 0.2f).Hands(0.55f, 1.25f, 0.2f).With(kShocked);
    // Rising keys use OutQuad and falling ones InQuad, so the body slows at the top and speeds up
    // towards the floor. After landing at 0.6 it bounces at 0.72, settles at 0.88 and lies still
    // until 1.2.
    return Act(std::move(name), {{0, FistsUp()},
                                 {0.1f, reel, Ease::OutQuad},
                                 {0.38f, flying, Ease::OutQuad},
                                 {0.6f, Sprawled(), Ease::InQuad},
                                 {0.72f, Sprawled().Move(0, 0.28f, 0.3f).Feet(0.28f, 0.2f, 0.2f), Ease::OutQuad},
                                 {0.88f, Sprawled(), Ease::InQuad},
                                 {1.2f, Sprawled()}});
}

/// Fists and kicks, and going down and getting up again.
ClipList Fighting() {
    // Wound up to the right, with the head turned back against the chest to keep the eyes on the
    // opponent. `cross` unwinds the other way in the same manner.
    const Pose coiled = FistsUp().Hips(0, -0.09f, -0.05f).Lean(2, 42).Look(0, -38).Right(0.34f, 0.95f, 0.05f);
    const Pose cross = FistsUp()
                           .Hips(0, -0.08f, 0.12f)
                           .Lean(16, -40)
                           .Look(-10, 36)
                           .Right(0.56f, 1.1f, 0.44f)
                           .Left(0.2f, 0.92f, 0.22f)
                           .With(kAngry);
    // Mirroring swaps the feet as well, so both are set again: the left stays in front at z = 0.2
    // and the right behind at -0.14. Without this the fighter would switch stance for a left
    // punch.
    const Pose jab = cross.Mirrored().LeftFoot(0.16f, 0.09f, 0.2f).RightFoot(0.17f, 0.09f, -0.14f);
    const Pose struck =
        FistsUp().Hips(0, -0.07f, -0.1f).Lean(-18, -10).Look(-20, 24).Hands(0.4f, 0.92f, 0.22f).With(kHurt);
    const Pose cheer = HandsUp().Stretch(0.06f).Move(0, 0.14f, 0).Look(-14).With(kJoy);
    const Pose dazed = Dazed();
    const Pose kick = Pose()
                          .Turn(-58)
                          .Move(0, 0.65f, 0.35f)
                          .Lean(24)
                          .Look(26)
                          .RightFoot(0.1f, 0.14f, 0.22f, -30)
                          .LeftFoot(0.16f, 0.34f, 0.05f)
                          .Hands(0.55f, 0.9f, -0.1f)
                          .With(kAngry);

    // Player_Punch lands at 0.68 instead of kPunchHitTime, after a deeper wind-up. Lost drops to
    // the floor with a bounce and sways there by mirroring the dazed pose. Scissor_Kick, whatever
    // its name suggests, is the fall of the one who is hit, like KnockOut and Blast. GetUp starts
    // from the sprawl in which those three end, so it can follow them without a jump.
    return {
        Cycle("FightIdle", 0.9f, Bobbing),
        Punch("PunchRight", coiled, cross, kPunchHitTime, "OnHitR"),
        Punch("PunchLeft", FistsUp().Lean(4, -14).Left(0.28f, 0.95f, 0.12f), jab, kPunchHitTime, "OnHitL"),
        Punch("Player_Punch", coiled.Lean(-8, 60).Look(4, -55), cross, 0.68f, "OnHitR"),
        Act("GetHit", {{0, FistsUp()}, {0.08f, struck, Ease::OutQuad}, {0.4f, FistsUp()}}),
        Loop("Won", 0.7f, {{0, Crouch().Lean(6).Hands(0.36f, 1.0f, 0.2f).With(kHappy)}, {0.32f, cheer, Ease::OutQuad}}),
        Act("Lost", {{0, FistsUp()},
                     {0.15f, struck, Ease::OutQuad},
                     {0.55f, struck.Lean(6, 10, 14).Look(10, 0, 16).Hands(0.36f, 0.55f, 0.1f)},
                     {0.95f, dazed, Ease::OutBounce},
                     {1.6f, dazed.Mirrored()},
                     {2.3f, dazed},
                     {3.0f, dazed.Lean(20).Look(22)}}),
        Act("Player_Flying_Kick",
            {{0.14f, Crouch().With(kStern)},
             {0.42f, kick, Ease::OutQuad},
             {0.66f, kick.Move(0, 0.5f, 0.45f)},
             {0.9f, Crouch(), Ease::InQuad},
             {1.3f, FistsUp()}},
            {{0.42f, "OnHitFootR"}}),
        KnockDown("Scissor_Kick", 0.75f, 0),
        KnockDown("KnockOut", 0.4f, 35),
        KnockDown("Blast", 0.9f, -50),
        Act("GetUp", {{0, Sprawled()}, {0.35f, OnFloor().Lean(14).With(kSad)}, {0.7f, Crouch()}, {1.0f, Pose()}}),
    };
}

/// The slap ring's fighters.
ClipList Slapping() {
    // They stand a short arm's length apart over the table: the palm swings in from the side and meets the other's
    // cheek at head height.
    const Pose palmBack = Braced().Lean(-4, 40).Look(0, -34).Right(0.64f, 1.36f, -0.04f).With(kSly);
    // The moment of contact: the palm is far forward, at z = 0.68, and at cheek height. The slap
    // events are timed to this pose or one made from it.
    const Pose palmThrough =
        Braced().Hips(0, -0.04f, 0.1f).Lean(20, -12).Look(-6, 12).Right(0.12f, 1.4f, 0.68f).With(kAngry);
    // The follow-through. The right hand's x turns negative, which takes it past the middle of the
    // body to the other side, so the palm sweeps through and does not stop at the cheek.
    const Pose palmAcross = palmThrough.Right(-0.18f, 1.28f, 0.46f).Lean(14, -24);
    // The hands stay behind the back, as in the poses before and after a slap; only the trunk and
    // head give way. The light reaction sets its own smaller angles, while the hard one starts
    // from this.
    const Pose slapped = HandsBehind().Lean(-12, 30, -14).Look(-8, 55, -16).With(kHurt);
    const Pose dazed = Dazed();

    // When retiming an attack, move its event with the key that uses palmThrough: 0.6 in Slap,
    // 0.32 in SlapQuick, 0.86 in SlapHeavy and 0.9 in SlapSpin. SlapSpin turns through 40 and 180
    // to 360 degrees and then holds 360 up to its last key; going back to 0 there would unwind the
    // whole turn. Slapped announces at 1.2, its last key, that the victim has recovered, and the
    // lighter and harder versions send no such event.
    return {
        Loop("SlapperIdle", 1.4f,
             {{0, Braced().Right(0.4f, 1.05f, 0.22f).With(kSly)},
              {0.7f, Braced().Lean(0, 14).Right(0.48f, 1.12f, 0.1f).With(kSly)}}),
        Loop("SlappedIdle", 1.8f,
             {{0, HandsBehind().With(kWorried)}, {0.9f, HandsBehind().Look(-6, 10).With(kWorried).Trembling(0.5f)}}),
        // Each attack lands once, at its one slap event; the reactions carry none, or a hit would count twice.
        Act("Slap",
            {{0.45f, palmBack},
             {0.6f, palmThrough, Ease::InQuad},
             {0.72f, palmAcross, Ease::OutQuad},
             {0.9f, palmAcross},
             {1.3f, Braced().With(kSly)}},
            {{0.6f, "OnSlapped"}}),
        Act("SlapQuick",
            {{0.2f, palmBack.Lean(-2, 28).Right(0.56f, 1.3f, 0.04f)},
             {0.32f, palmThrough, Ease::InQuad},
             {0.42f, palmAcross, Ease::OutQuad},
             {0.55f, palmAcross},
             {0.9f, Braced().With(kSly)}},
            {{0.32f, "OnSlapped"}}),
        Act("SlapHeavy",
            {{0.35f,
              palmBack.Hips(0, -0.08f, -0.1f).Lean(-10, 70).Look(-4, -55).Right(0.7f, 1.42f, -0.28f).With(kEffort)},
             {0.7f,
              palmBack.Hips(0, -0.08f, -0.12f).Lean(-12, 80).Look(-6, -64).Right(0.72f, 1.46f, -0.32f).With(kAngry)},
             {0.86f, palmThrough.Hips(0, -0.08f, 0.16f).Lean(24, -14), Ease::InQuad},
             {1.0f, palmAcross.Lean(20, -40).Look(-10, 30), Ease::OutQuad},
             {1.2f, palmAcross.Lean(18, -36)},
             {1.6f, Braced().With(kSly)}},
            {{0.86f, "OnSlapped"}}),
        Act("SlapSpin",
            {{0.3f, palmBack.Turn(0, 40).With(kStern)},
             {0.62f, palmBack.Turn(0, 180).Lean(6, 20).Right(0.7f, 1.4f, -0.2f).With(kAngry)},
             {0.9f, palmThrough.Turn(0, 360).Lean(24, -14), Ease::InQuad},
             {1.04f, palmAcross.Turn(0, 360).Lean(20, -40), Ease::OutQuad},
             {1.2f, palmAcross.Turn(0, 360)},
             {1.7f, Braced().Turn(0, 360).With(kJoy)}},
            {{0.9f, "OnSlapped"}}),
        Act("Slapped",
            {{0, HandsBehind().With(kWorried)},
             {0.08f, slapped, Ease::OutQuad},
             {0.5f, slapped.Trembling()},
             {1.2f, HandsBehind().With(kAngry)}},
            {{1.2f, "OnSlapRecovered"}}),
        Act("SlappedLight", {{0, HandsBehind().With(kWorried)},
                             {0.06f, HandsBehind().Lean(-6, 14, -6).Look(-4, 32, -10).With(kHurt), Ease::OutQuad},
                             {0.6f, HandsBehind().With(kStern)}}),
        Act("SlappedHard", {{0, HandsBehind().With(kWorried)},
                            {0.07f, slapped.Look(-12, 80, -26).Lean(-18, 40, -22).With(kShocked), Ease::OutQuad},
                            {0.3f, slapped.Look(-10, 72, -20).Lean(-16, 36, -18).Move(0.12f, 0, -0.1f).Trembling()},
                            {0.8f, slapped.Trembling(1.5f)},
                            {1.5f, HandsBehind().Look(6, -10).With(kAngry)}}),
        Loop("SlapFlex", 1.2f,
             {{0, Braced().Hands(0.42f, 1.25f, 0.05f).With(kJoy)},
              {0.3f, Braced().Hips(0, -0.05f, 0).Hands(0.36f, 1.05f, 0.18f).Lean(8).With(kHappy)},
              {0.6f, Braced().Hands(0.42f, 1.3f, 0.0f).Look(-10).With(kJoy)},
              {0.9f, Braced().Lean(0, 20).Right(0.55f, 1.4f, 0.05f).Left(0.3f, 0.95f, 0.2f).With(kHappy)}}),
        Act("SlapLose", {{0, HandsBehind().With(kShocked)},
                         {0.25f, slapped.Lean(-20, 50, -24).With(kHurt)},
                         {0.8f, dazed.Lean(-14, 20, 10), Ease::OutBounce},
                         {1.6f, dazed}}),
    };
}

/// The crowd round the slap ring.
ClipList Cheering() {
    // These loops have no events, so they can play without touching the score. FanClap holds two
    // claps in 0.8 seconds, as the hands close from 0.16 to 0.02 at 0.2 and again at 0.6. In the
    // loops that leave the ground, the first key repeats the low pose or has no lift, so the jump
    // starts and ends on the floor.
    return {
        Loop("FanClap", 0.8f,
             {{0, Pose().Hands(0.16f, 1.08f, 0.34f).With(kHappy)},
              {0.2f, Pose().Hands(0.02f, 1.12f, 0.36f).Look(-6).With(kJoy)},
              {0.4f, Pose().Hands(0.16f, 1.08f, 0.34f).With(kHappy)},
              {0.6f, Pose().Hands(0.02f, 1.12f, 0.36f).Look(-6).With(kJoy)}}),
        Loop("FanCheer", 1.0f,
             {{0, HandsUp().With(kJoy)},
              {0.25f, HandsUp().Move(0, 0.1f, 0).Stretch(0.04f).Look(-16).Talking()},
              {0.5f, HandsUp().Lean(0, 0, 10).With(kJoy)},
              {0.75f, HandsUp().Move(0, 0.12f, 0).Lean(0, 0, -10).Look(-16).Talking()}}),
        Loop("FanPump", 0.7f,
             {{0, Pose().Right(0.3f, 1.2f, 0.2f).Left(0.3f, 0.8f, 0.15f).With(kAngry)},
              {0.35f, Pose().Right(0.34f, 1.5f, 0.08f).Left(0.3f, 0.82f, 0.15f).Look(-12).Talking()}}),
        Loop("FanJump", 0.9f,
             {{0, Crouch().Hands(0.4f, 1.0f, 0.2f).With(kHappy)},
              {0.3f, HandsUp().Move(0, 0.3f, 0).Stretch(0.06f).With(kJoy), Ease::OutQuad},
              {0.6f, Crouch().Hands(0.4f, 1.0f, 0.2f).With(kHappy), Ease::InQuad}}),
    };
}

}  // namespace

const ClipList& FightClips() {
    // The lambda runs once, on the first call, and the list then lives as long as the program.
    static const ClipList clips = [] {
        ClipList all;
        // The three lists are temporaries that last until the loop ends, so their entries are
        // copied into `all`. The order of the groups is the order of the clips in the result.
        for (const ClipList& group : {Fighting(), Slapping(), Cheering()})
            all.insert(all.end(), group.begin(), group.end());
        return all;
    }();
    return clips;
}

}  // namespace content
