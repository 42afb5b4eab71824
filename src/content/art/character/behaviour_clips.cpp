/*
 * Builds the behaviour clips out of poses set at key times, from idling and sleeping to quarrels,
 * guard duty and celebrations. Each group function names its key poses first, mostly as small
 * changes to a shared stance, and then hands them to Act for a clip that plays once or to Loop for
 * one that repeats, often by way of Gesture or Sway. BehaviourClips joins the groups into one
 * list, built on the first call. The character controller turns every clip but "GuardNight" into a
 * state of its base layer. It picks the way out of a state by whether the clip loops and by its
 * name, so names and lengths here are relied on there.
 */
#include "content/art/character/clips.h"
#include "content/art/character/motion.h"
#include "content/art/character/poses.h"

namespace content {
namespace {

using engine::Ease;
using namespace poses;

/// Goes into a pose, moves between it and a second one a few times, and stands again.
engine::ClipPtr Gesture(std::string name, float length, const Pose& first, const Pose& second, int beats,
                        const ClipEvents& events = {}) {
    // Seconds kept free at each end, for getting into the first pose and for standing again. The
    // length must exceed twice this, or the key times would no longer rise.
    constexpr float kSettle = 0.35f;
    std::vector<PoseKey> keys;
    // Runs to beats inclusive, which gives one key more than there are beats, and beats must be at
    // least 1 because it is the divisor. "Idle1" with a length of 3.0 and 1 beat gets keys at 0.35
    // and 2.65.
    for (int i = 0; i <= beats; ++i) {
        // Even keys take the first pose and odd ones the second, so an even number of beats ends
        // on the first pose and an odd number on the second.
        keys.push_back({kSettle + (length - 2 * kSettle) * static_cast<float>(i) / static_cast<float>(beats),
                        i % 2 == 0 ? first : second});
    }
    // The plain pose falls exactly at the length, 0.35 s after the last beat.
    keys.push_back({length, Pose()});
    return Act(std::move(name), std::move(keys), events);
}

/// Drifts from one pose to the other and back, for ever.
engine::ClipPtr Sway(std::string name, float length, const Pose& first, const Pose& second,
                     const ClipEvents& events = {}) {
    // Only the way out is keyed. The second half of the length is the way back to the first key,
    // so "Sleep" at 3.6 s is furthest from its start at 1.8 s.
    return Loop(std::move(name), length, {{0, first}, {length / 2, second}}, events);
}

std::vector<PoseKey> Glances(const Pose& pose) {
    // The pose's own forward lean is passed in again because Lean would otherwise replace it, and
    // a crouching or seated person would straighten up while looking round.
    const Pose left = pose.Lean(pose.lean.x, -16).Look(0, -48);
    const Pose right = pose.Lean(pose.lean.x, 16).Look(0, 48);
    return {{0, pose}, {0.35f, left}, {0.95f, left}, {1.35f, right}, {2.0f, right}, {2.4f, pose}};
}

// Three coughs, 0.35 s apart at 0.52, 0.87 and 1.22, with the hand kept before the mouth between
// them. First and last keys are equal, so the loops of 2.4 and 2.6 s close without a jump and
// leave a pause after 1.8.
std::vector<PoseKey> Coughs(const Pose& pose) {
    const Pose covered = pose.Right(0.04f, 1.08f, 0.37f).With(kSad);
    // The bend is added to the lean of the pose given, which lets the same coughs serve somebody
    // standing, seated or lying.
    const Pose cough = covered.Lean(pose.lean.x + 22).Look(14).With(kHurt);
    return {{0, pose.With(kSad)}, {0.4f, covered}, {0.52f, cough}, {0.75f, covered},
            {0.87f, cough},       {1.1f, covered}, {1.22f, cough}, {1.8f, pose.With(kSad)}};
}

// "Idle2" and "Thinking" are tied to their partners by name: the controller moves on to
// "Idle2OnLadder" while climbing, and to "ThinkingLeft" when the "Thinking" parameter is below 0.
ClipList Idling() {
    const Pose stretch = HandsUp().Stretch(0.05f).Lean(-10, 0, 8).Look(-16).With(kYawn);
    const Pose scratch = Pose().Right(0.35f, 1.36f, 0.02f).Look(6, -10, 12).With(kWorried);
    // The second pose of "Idle4" changes nothing but the right foot. Its 10 beats over 2.5 s are
    // 0.25 s apart, which makes five taps and ends with the foot back down.
    const Pose tapping = ArmsFolded().Hips(-0.03f, -0.02f, 0).Look(0, 16).RightFoot(0.17f, 0.09f, 0.08f).With(kStern);
    const Pose pondering =
        Pose().Right(0.06f, 1.03f, 0.32f).Left(-0.08f, 0.76f, 0.24f).Look(-10, 14, -8).With({0.8f, -12, 0, 0.2f});
    // The look set here never shows, since both ends of "LeanToWall" give their own.
    const Pose leaning = ArmsFolded()
                             .Hips(0, -0.03f, -0.12f)
                             .Lean(-10)
                             .Look(10)
                             .LeftFoot(0.12f, 0.09f, 0.1f)
                             .RightFoot(0.12f, 0.3f, -0.2f, 60)
                             .With(kSly);
    // One raised foot is enough, as the mirrored pose supplies the other step. A sway of 1.0 s
    // therefore changes feet every half second.
    const Pose marching = Pose().LeftFoot(0.13f, 0.16f, 0.04f).Hips(0.02f, -0.02f, 0).With(kHappy);
    const Pose cuffed = HandsBehind().Lean(10).Look(18).With(kSad);
    return {
        Gesture("Idle1", 3.0f, stretch, stretch.Mirrored(), 1),
        Act("Idle2", Glances(Pose().With(kWorried))),
        Act("Idle2OnLadder", Glances(OnLadder().With(kWorried))),
        Gesture("Idle3", 2.6f, scratch, scratch.Right(0.35f, 1.27f, 0.05f), 8),
        Gesture("Idle4", 3.2f, tapping, tapping.RightFoot(0.17f, 0.12f, 0.08f, -28), 10),
        Sway("Thinking", 4.0f, pondering, pondering.Look(6, -12, 6).Hips(0.03f, -0.02f, 0)),
        Sway("ThinkingLeft", 4.0f, pondering.Mirrored(), pondering.Look(6, -12, 6).Mirrored()),
        Sway("LeanToWall", 5.0f, leaning.Look(10, -22), leaning.Look(8, 26)),
        Act("LookAround", Glances(Crouch().Lean(10).Hands(0.3f, 0.84f, 0.24f).With(kWorried))),
        Sway("FollowPlayer", 1.0f, marching, marching.Mirrored()),
        Sway("Handcuff", 3.6f, cuffed, cuffed.Look(10, 25)),
    };
}

/// In bed: asleep, lounging, coughing, and getting up.
ClipList Resting() {
    // Also the first key of "WakeUpVip", so that getting up begins as "Sleep" does. That clip is
    // 1.9 s long and the controller lets a walking person leave it from 0.75 of its length, about
    // 1.43 s, so a new length moves that moment too.
    const Pose asleep = Lying().Hands(0.12f, 0.72f, 0.23f).Look(10, 18).With(kAsleep);
    // "Sleep2" changes only the lean, from 14 to 10, and the face, so the sleeper breathes without
    // shifting arms or legs.
    const Pose curled = Lying()
                            .Turn(0, 90, -90)
                            .Move(0, 0.29f, 0.72f)
                            .Lean(14)
                            .Look(6)
                            .Feet(0.1f, 0.24f, 0, 30)
                            .Hands(0.08f, 1.02f, 0.34f)
                            .With(kAsleep);
    // Has no face of its own: "SleepIdle" closes the eyes at both ends, while "LayingIdle" keeps
    // the face that comes with Lying().
    const Pose lounging = Lying().Hands(0.34f, 1.25f, -0.12f).LeftFoot(0.13f, 0.26f, -0.08f, 70);
    // Shared by three keys of "WakeUpVip", from 0.55 to 1.35 s, so the body stays propped up while
    // the arms and the face change.
    const Pose sittingUp = Lying().Tilt(45).Lean(35).Look(0).Hands(0.2f, 0.62f, 0.26f);
    // Opens "PotionDrinkOnBed" and returns at 1.1 s with a happy face. The controller knows that
    // clip by name and holds its last pose until the person walks off, although it does not loop.
    const Pose holding = Pose().Right(0.18f, 0.86f, 0.32f).With(kSad);
    // The grip turns the hand so that the potion tips towards the mouth. The next key only bends
    // the head further back.
    const Pose gulping = Pose().Lean(-8).Look(-30).Right(0.05f, 1.22f, 0.34f).RightGrip(-125).With(kAsleep);
    return {
        Sway("Sleep", 3.6f, asleep, asleep.Lean(-4).Look(4, 18).With({0.1f, -8, 0.5f, 0.6f})),
        Sway("Sleep2", 3.6f, curled, curled.Lean(10).With({0.1f, -8, 0.4f, 0.4f})),
        Sway("SleepIdle", 4.0f, lounging.With(kAsleep), lounging.Look(10, -14).With(kAsleep)),
        Sway("LayingIdle", 4.0f, lounging.Look(14, 20), lounging.Look(14, -20)),
        Loop("LayingCoughing", 2.6f, Coughs(Lying())),
        // Played once a patient has been helped off the bed with the potion in hand: a gulp, and well again.
        Act("PotionDrinkOnBed", {{0, holding},
                                 {0.3f, gulping, Ease::OutQuad},
                                 {0.9f, gulping.Look(-36)},
                                 {1.1f, holding.With(kHappy)},
                                 {1.5f, HandsUp().Stretch(0.05f).With(kJoy), Ease::OutBack},
                                 {2.0f, Pose().With(kHappy)}}),
        // Sits up and stretches; at about 1.5 s the game slides the patient off the side of the bed.
        Act("WakeUpVip", {{0, asleep},
                          {0.55f, sittingUp.With(kAsleep)},
                          {1.0f, sittingUp.Hands(0.5f, 1.34f, 0).Look(-14).With(kYawn)},
                          {1.35f, sittingUp.With(kHappy)},
                          {1.6f, Crouch().With(kHappy), Ease::OutQuad},
                          {1.9f, Pose().With(kHappy)}}),
    };
}

/// Seated: on the toilet, at a desk or a table, and on a mess bench.
ClipList Sitting() {
    // Leaves the face to the keys of "Toilet", which go from worry through effort to relief.
    const Pose straining = Seated().Lean(22).Look(-10).Hands(0.14f, 1.0f, 0.3f);
    // The feet are set apart from each other so that mirroring swaps them and the legs swing. The
    // look is set again after mirroring, so its side is given outright.
    const Pose swinging =
        Seated().Hands(0.34f, 0.52f, -0.04f).LeftFoot(0.13f, 0.28f, 0.34f, -15).RightFoot(0.13f, 0.2f, 0.14f, 25);
    // The lean rocks between 22 and 14 for two sobs and then sinks to 26. The particle event at
    // 0.1 s comes round with every loop.
    const Pose sobbing = Seated().Lean(22).Look(16).Hands(0.13f, 1.17f, 0.36f).With(kHurt);
    const Pose chatting = Seated().Look(0, 20).Right(0.36f, 0.86f, 0.28f).With(kHappy).Talking();
    // The seat from which "SitExchange", "SittingLooking", "Eating" and the writing pose are
    // drawn, so moving its hands moves them all.
    const Pose atTable = Seated().Lean(8).Hands(0.22f, 0.84f, 0.34f);
    const Pose armsDown = Seated().Hands(0.34f, 0.54f, 0.04f);
    const Pose bite = atTable.Lean(14).Right(0.06f, 1.08f, 0.36f).With(kYawn);
    const Pose writing = atTable.Lean(16).Look(16).With(kStern);
    // On a mess bench, a tray before them on the table.
    const Pose benched = Seated().Lean(6).Left(0.24f, 0.86f, 0.36f).Right(0.24f, 0.86f, 0.36f);
    // This and the raised spoon start from the same bench pose and change only the right arm, the
    // lean and the head, so the left hand keeps its place by the tray. "EatAtTable" also fills the
    // controller's "Eating" layer by itself, so it has to seat the whole body.
    const Pose scoop = benched.Lean(16).Look(22).Right(0.12f, 0.88f, 0.44f).RightGrip(60).With(kHappy);
    const Pose spoonUp =
        benched.Lean(14).Look(16).Right(0.06f, 1.22f, 0.34f).RightGrip(100).With({0.8f, -8, 0.3f, 0.9f});
    // "SittingNoHand", "SittingLooking", "SittingLookingNoHands" and "SitAndLook" are looked up
    // with at() when the controller is built. Renaming or dropping one of them throws there.
    return {
        Loop("Toilet", 4.0f,
             {{0, straining.With(kWorried)},
              {1.2f, straining.With(kEffort).Trembling()},
              {2.2f, straining.With(kEffort).Trembling()},
              {2.8f, Seated().Lean(-8).Look(-12).With(kJoy)}}),
        Sway("SitAndLook", 1.8f, swinging.Look(0, -14), swinging.Mirrored().Look(0, 14)),
        Sway("SitOnRoomDesk", 0.9f, writing, writing.Right(0.1f, 0.85f, 0.38f).Look(16, -6)),
        Loop("SitCry", 1.6f,
             {{0, sobbing},
              {0.2f, sobbing.Lean(14)},
              {0.4f, sobbing},
              {0.6f, sobbing.Lean(14)},
              {1.0f, sobbing.Lean(26).Trembling()}},
             {{0.1f, "PlayCryParticleNpc"}}),
        Loop("SitExchange", 3.2f,
             {{0, atTable},
              {0.5f, atTable.Look(0, -45).With(kSly)},
              {1.1f, atTable.Look(0, 45).With(kSly)},
              {1.7f, atTable.Lean(22, -18).Right(0.26f, 0.96f, 0.48f).With(kSly)},
              {2.4f, atTable.With(kHappy)}}),
        Sway("SitTalk", 1.8f, chatting, chatting.Mirrored().Look(-4, 8)),
        Sway("SittingNoHand", 3.6f, armsDown, armsDown.Lean(5).Look(6, 8)),
        Loop("SittingLooking", 4.0f, Glances(atTable)),
        Loop("SittingLookingNoHands", 4.0f, Glances(armsDown)),
        Loop("Sit", 4.0f,
             {{0, benched.With(kHappy)},
              {1.0f, benched.Look(4, -30).With(kHappy)},
              {2.0f, benched.Lean(8).With(kHappy).Talking()},
              {3.0f, benched.Look(4, 30).With(kHappy)}}),
        // A spoon from the tray to the mouth, and chewing.
        Loop("EatAtTable", 1.5f,
             {{0, scoop},
              {0.2f, scoop.Right(0.13f, 0.86f, 0.42f)},
              {0.55f, spoonUp, engine::Ease::OutQuad},
              {0.75f, spoonUp.Look(10).With(kJoy).Talking()},
              {1.1f, benched.Look(10).Right(0.16f, 0.94f, 0.4f).With(kHappy).Talking()}}),
        Loop("Eating", 1.6f,
             {{0, atTable.Look(14).Right(0.1f, 0.84f, 0.4f)},
              {0.45f, bite},
              {0.8f, atTable.With(kJoy).Talking()},
              {1.3f, atTable.With(kHappy).Talking()}}),
    };
}

// The digit in "SickSit1" to "SickSit4" is the value of "SickType" that the clip shows, and the
// last also serves higher values. All four must exist, because the controller fetches them by name
// with at().
ClipList Ailing() {
    const Pose huddled = Pose()
                             .Hips(0, -0.05f, 0)
                             .Feet(0.09f, 0.09f, 0)
                             .Lean(12)
                             .Left(-0.12f, 0.9f, 0.22f)
                             .Right(-0.12f, 0.8f, 0.23f)
                             .With(kWorried)
                             .Trembling(1.3f);
    // "StomachAche" fires "OnVomit" at 1.1 s, half of its 2.2 s, which is when the sway reaches
    // its most bent pose. A new length needs the event moved with it.
    const Pose cramped = Crouch().Left(0.06f, 0.72f, 0.24f).Right(0.06f, 0.62f, 0.24f).With(kSad);
    const Pose panting = Crouch().Lean(38).Look(-18).Hands(0.2f, 0.62f, 0.3f).With(kSad);
    // Bent over a patient who lies in front, the hands on the chest.
    const Pose tending = Pose()
                             .Hips(0, -0.03f, -0.04f)
                             .Lean(30)
                             .Look(14)
                             .Left(0.2f, 1.0f, 0.6f)
                             .Right(0.04f, 1.05f, 0.62f)
                             .With({1, -8, 0.6f, 0});
    // Built on the tending pose, so feet and hips stay put while the doctor bends closer and
    // "DoctorHeal" passes smoothly between the two.
    const Pose listening = tending.Lean(34, 8).Look(18, -10).Left(0.3f, 1.25f, 0.2f).Right(0.1f, 0.98f, 0.64f);
    // Waiting for a bed on a chair, each sickness in its own way.
    const Pose shivering =
        Seated().Lean(10).Left(-0.12f, 0.9f, 0.22f).Right(-0.12f, 0.8f, 0.23f).With(kWorried).Trembling(1.3f);
    // The hands are where the standing stomach ache has them. In "SickSit3" the deepest bend and
    // the "OnVomit" event share the time 1.9 and must be moved together.
    const Pose doubled = Seated().Lean(30).Look(-14).Left(0.06f, 0.72f, 0.24f).Right(0.06f, 0.62f, 0.24f).With(kSad);
    const Pose slumped = Seated().Lean(34).Look(22).Hands(0.12f, 1.02f, 0.36f).With(kSad);
    // Starts both "PriestAction" and "PriestReaction". Both last 3.2 s and share keys at 1.2 and
    // 2.2, so the pair stays in step if started together.
    const Pose praying = Pose().Hands(0.04f, 0.92f, 0.3f).Look(18).With(kAsleep);
    // The keys that follow draw a cross with the right hand: from a height of 1.3 down to 0.9,
    // then at 1.1 across to 0 and out to 0.45.
    const Pose blessing = Pose().Right(0.2f, 1.3f, 0.38f).Left(0.04f, 0.85f, 0.26f).With(kAsleep).Talking(0.6f);
    return {
        Sway("Cold", 2.0f, huddled, huddled.Look(6, 14)),
        Loop("Coughing", 2.4f, Coughs(Pose())),
        Sway("StomachAche", 2.2f, cramped, cramped.Lean(42, 0, 6).With(kHurt).Trembling(), {{1.1f, "OnVomit"}}),
        Sway("Tired", 1.1f, panting, panting.Lean(30).With(kYawn)),
        Loop("DoctorHeal", 2.4f,
             {{0, tending},
              {0.4f, tending.Lean(36).Right(0.04f, 0.98f, 0.64f)},
              {0.8f, tending},
              {1.2f, listening},
              {2.0f, listening.Look(14, -14).Talking(0.6f)}}),
        Sway("SickSit1", 2.0f, shivering, shivering.Look(6, 14)),
        Loop("SickSit2", 2.4f, Coughs(Seated().Lean(6))),
        Loop("SickSit3", 2.8f,
             {{0, doubled},
              {0.8f, doubled.Lean(36, 0, 5).With(kHurt)},
              {1.5f, doubled},
              {1.9f, doubled.Lean(50).Look(16).With({0.15f, -22, 0.25f, 1.2f}), Ease::OutQuad},
              {2.3f, doubled.With(kHurt)}},
             {{1.9f, "OnVomit"}}),
        Sway("SickSit4", 3.0f, slumped, slumped.Lean(30, 6).Look(24, 10)),
        Loop("PriestAction", 3.2f,
             {{0, praying},
              {0.7f, blessing},
              {1.2f, blessing.Right(0.2f, 0.9f, 0.42f)},
              {1.7f, blessing.Right(0, 1.1f, 0.4f)},
              {2.2f, blessing.Right(0.45f, 1.1f, 0.36f)}}),
        Loop("PriestReaction", 3.2f, {{0, praying}, {1.2f, praying.Lean(22)}, {2.2f, HandsUp().Look(-22).With(kJoy)}}),
    };
}

// Hitter and victim are separate clips of equal length that fit only when started together. In
// "Push" the shove lands at 0.5 s, while in "GetPushed" the victim stands still until 0.45 and
// reels at 0.65. "Trip" with "Falling" and the two shoulder clips are matched likewise, so retime
// both of a pair.
ClipList Scuffling() {
    // Besides the quarrels, this is what "GetSurprisedByPlayer" settles into once the fright is
    // over, from 0.8 to 1.3 s.
    const Pose ranting =
        Braced().Lean(14, -14).Look(-8, 12).Right(0.24f, 1.08f, 0.44f).Left(0.29f, 0.64f, 0.05f).With(kAngry).Talking();
    // Also the angry answer of the victims in "ShoulderGetHit" and "GetPushed", after they have
    // caught their balance.
    const Pose fuming = Braced().Lean(-6).Hands(0.52f, 0.95f, 0.2f).With(kAngry).Talking();
    const Pose stumble = Pose()
                             .Turn(22)
                             .Lean(14)
                             .Look(-24)
                             .Hands(0.55f, 1.1f, 0.12f)
                             .LeftFoot(0.13f, 0.2f, 0.24f)
                             .RightFoot(0.13f, 0.26f, -0.26f, 60)
                             .With(kShocked);
    // Turn tips the whole body nearly flat and Move sets it where it lies, so the two belong
    // together. "Falling" gives this pose twice, at 0.95 and 1.9 s, to keep the person down in
    // between.
    const Pose faceDown = Pose()
                              .Turn(86)
                              .Move(0, 0.17f, -0.4f)
                              .Look(-24, 30)
                              .Hands(0.5f, 1.25f, 0.1f)
                              .Feet(0.2f, 0.12f, -0.05f, 50)
                              .With(kHurt);
    // Feet shoot forward and the body tips back, as the way into Sprawled(). The quick OutQuad
    // start and the InQuad drop make it a slip and a fall rather than lying down.
    const Pose slip =
        Pose().Turn(-40).Move(0, 0.4f, 0.25f).Hands(0.6f, 1.15f, 0).RightFoot(0.15f, 0.4f, 0.36f, -40).With(kShocked);
    const Pose barge =
        Braced().Hips(0.04f, -0.08f, 0.14f).Lean(14, -55).Look(-6, 45).Hands(0.2f, 0.78f, 0.22f).With(kAngry);
    const Pose spun =
        Braced().Hips(0, -0.06f, -0.1f).Lean(-12, 50).Look(0, -20).Hands(0.52f, 0.85f, 0.08f).With(kShocked);
    const Pose shove = Braced().Hips(0, -0.09f, 0.14f).Lean(20).Look(-16).Hands(0.22f, 1.08f, 0.46f).With(kAngry);
    // One foot is off the ground, and the next key mirrors the pose with less tilt, which reads as
    // a second staggering step on the other foot.
    const Pose shoved = Pose()
                            .Move(0, 0, -0.25f)
                            .Turn(-14)
                            .Lean(-14)
                            .Look(12)
                            .Hands(0.42f, 1.02f, 0.34f)
                            .LeftFoot(0.14f, 0.24f, 0.22f, -30)
                            .With(kShocked);
    // Given at both 0.4 and 1.4 s in "GetScared", so the person stays down and trembles for a full
    // second.
    const Pose cower =
        Crouch().Lean(-6, 20).Hands(0.16f, 1.1f, 0.34f).LeftFoot(0.12f, 0.24f, 0.08f).With(kShocked).Trembling(1.4f);
    // The jolt off the ground, reached in 0.16 s. "GetScared" and "GetSurprisedByPlayer" share it
    // and part only at the landing, one to cower and the other to rant.
    const Pose startled = HandsUp().Move(0, 0.28f, -0.06f).Stretch(0.12f).Feet(0.24f, 0.2f, 0).With(kShocked);
    return {
        Gesture("Argument", 3.2f, ranting, fuming, 5),
        Sway("ArgumentLoop", 1.3f, ranting, fuming),
        Act("Trip", {{0.25f, Pose().Look(-8, 40).With(kSly)},
                     {0.5f, HandsBehind().Hips(0, -0.07f, -0.04f).RightFoot(0.14f, 0.12f, 0.34f, -35).With(kSly)},
                     {1.1f, HandsBehind().Look(-8, 40).With(kSly)},
                     {1.5f, Akimbo().Lean(-12).With(kJoy).Talking()},
                     {2.4f, Akimbo().With(kJoy).Trembling()},
                     {2.8f, Pose()}}),
        Act("Falling", {{0.4f, Pose()},
                        {0.65f, stumble},
                        {0.95f, faceDown, Ease::InQuad},
                        {1.9f, faceDown},
                        {2.4f, Crouch().With(kSad)},
                        {2.8f, Pose().With(kAngry)}}),
        Act("Falling2", {{0.25f, slip, Ease::OutQuad},
                         {0.55f, Sprawled(), Ease::InQuad},
                         {1.5f, Sprawled()},
                         {2.0f, OnFloor().Right(0.35f, 1.3f, 0).With(kSad)},
                         {2.5f, Crouch()},
                         {2.8f, Pose()}}),
        Act("ShoulderHit", {{0.3f, Braced().Lean(0, 20).With(kSly)},
                            {0.5f, barge, Ease::InQuad},
                            {1.1f, Akimbo().With(kSly)},
                            {1.8f, Pose()}}),
        Act("ShoulderGetHit",
            {{0.45f, Pose()}, {0.6f, spun, Ease::OutQuad}, {1.2f, fuming}, {1.8f, Pose().With(kStern)}}),
        Act("Push", {{0.35f, Braced().Lean(-8).Hands(0.26f, 0.92f, 0.2f).With(kAngry)},
                     {0.5f, shove, Ease::InQuad},
                     {0.8f, shove},
                     {1.3f, Akimbo().With(kSly)},
                     {1.8f, Pose()}}),
        Act("GetPushed", {{0.45f, Pose()},
                          {0.65f, shoved, Ease::OutQuad},
                          {0.95f, shoved.Turn(-4).Mirrored()},
                          {1.4f, fuming},
                          {1.8f, Pose().With(kStern)}}),
        Act("GetScared", {{0.16f, startled, Ease::OutQuad},
                          {0.4f, cower, Ease::InQuad},
                          {1.4f, cower},
                          {1.8f, Pose().With(kWorried)}}),
        Act("GetSurprisedByPlayer", {{0.16f, startled, Ease::OutQuad},
                                     {0.4f, Crouch().With(kShocked), Ease::InQuad},
                                     {0.8f, ranting},
                                     {1.3f, ranting},
                                     {1.6f, Pose().With(kAngry)}}),
    };
}

ClipList Guarding() {
    // "GuardNight" gets no state in the base layer. The controller plays it in its "Torch" layer,
    // on the bones from the right arm to the right hand, so the rest of this pose and the face do
    // not show there.
    const Pose torch = Pose().Right(0.3f, 0.9f, 0.36f).RightGrip(8).With(kStern);
    // Drawn from the torch pose so that the light stays in the right hand. In "CheckInsideOfRoom"
    // 2 beats put the keys at 0.35, 1.4 and 2.45: one side, the other, and the first again.
    const Pose peering = torch.Lean(18).Look(-12).Left(0.29f, 0.64f, 0.02f);
    // Used for "CheckInsideOfMine", where the guard starts back at 1.75 s through the more upright
    // peering pose before bending down again to shout.
    const Pose peeringDown = peering.Hips(0, -0.08f, -0.08f).Lean(38).Look(12).RightGrip(20);
    // The resting half of "GuardPoke". With 4 beats the jabs fall on the odd keys, at 0.675 and
    // 1.325 s, and the baton is drawn back before the guard stands again.
    const Pose baton = Braced().Right(0.34f, 0.85f, 0.1f).RightGrip(75).Left(0.29f, 0.64f, 0.02f).With(kStern);
    // The 5 beats make three passes down, and being odd they end low, so the guard rises from
    // there in the last 0.35 s.
    const Pose frisking = Crouch().Hands(0.3f, 1.05f, 0.42f).With(kStern);
    const Pose lookout = Akimbo().Right(0.14f, 1.38f, 0.33f).Lean(8).With(kStern);
    // The hand held out serves "TakeBribe", where it waits from 1.0 to 1.35 s, and "HandShake",
    // whose 6 beats dip it three times.
    const Pose offering = Pose().Lean(10, -14).Look(0, 12).Right(0.22f, 0.86f, 0.44f).With(kSly);
    const Pose refusing = ArmsFolded().Lean(-6).With(kAngry);
    return {
        Sway("GuardNight", 3.0f, torch.RightGrip(8, -16), torch.Right(0.36f, 0.9f, 0.35f).RightGrip(8, 16)),
        Gesture("GuardPoke", 2.0f, baton, baton.Lean(14, -20).Look(-8, 18).Right(0.32f, 0.96f, 0.46f).With(kAngry), 4),
        Gesture("CheckInsideOfRoom", 2.8f, peering.Lean(18, -26), peering.Lean(18, 26), 2),
        Act("CheckInsideOfMine", {{0.5f, peeringDown},
                                  {1.0f, peeringDown.Look(12, -20)},
                                  {1.5f, peeringDown.Look(12, 20)},
                                  {1.75f, peering.Move(0, 0.12f, 0).Lean(-6).With(kShocked), Ease::OutQuad},
                                  {2.0f, peeringDown.With(kAngry).Talking()},
                                  {2.7f, peeringDown.With(kAngry).Talking()},
                                  {3.0f, torch}}),
        Gesture("CheckPlayer", 2.6f, frisking, frisking.Hips(0, -0.24f, -0.06f).Hands(0.24f, 0.8f, 0.42f), 5),
        Gesture("CheckOutside", 2.8f, lookout.Lean(8, -32), lookout.Lean(8, 32), 2),
        Act("TakeBribe", {{0.3f, Pose().Look(0, -45).With(kSly)},
                          {0.65f, Pose().Look(0, 45).With(kSly)},
                          {1.0f, offering},
                          {1.35f, offering},
                          {1.7f, Pose().Right(0.24f, 0.58f, 0.1f).With(kJoy)},
                          {2.0f, Pose().With(kHappy)}}),
        Gesture("NotEnoughBribe", 1.9f, refusing.Look(-6, -28), refusing.Look(-6, 28), 5),
        Gesture("HandShake", 2.0f, offering.With(kHappy), offering.Right(0.22f, 0.76f, 0.42f).With(kJoy), 6),
    };
}

/// Freezes, drops the tool, and gives up in tears.
engine::ClipPtr Caught(std::string name, const Pose& working, const Pose& surrender) {
    // From here on only the surrender pose is used, so whatever the working pose had, such as a
    // drill's trembling, ends at 0.5 s. The jump and "OnCaughtAnimation" share that time and
    // should be moved together.
    const Pose shocked = surrender.Look(-26).With(kShocked);
    const Pose weeping = surrender.Look(20).With(kHurt).Trembling();
    // Does not loop, yet the controller holds any clip whose name starts with "Caught" until the
    // person walks off. The weeping pose at the end is therefore the one that stays.
    return Act(std::move(name),
               {{0, working},
                {0.35f, working.Look(-28, 20).With(kWorried)},
                {0.5f, shocked.Move(0, 0.16f, 0).Stretch(0.1f), Ease::OutQuad},
                {0.7f, shocked, Ease::InQuad},
                {1.3f, shocked.Trembling()},
                {1.7f, weeping},
                {2.6f, weeping}},
               {{0.5f, "OnCaughtAnimation"}});
}

ClipList Starring() {
    const Pose pick = Pose().Right(0.38f, 0.72f, 0.2f).RightGrip(20);
    // The trembling belongs to the running drill and lasts through the two working keys of the
    // caught clip.
    const Pose drill = Braced().Right(0.12f, 0.72f, 0.24f).Left(0.04f, 0.78f, 0.34f).Trembling();
    // Changes only the right arm of the ladder pose, so the left hand and the feet stay on the
    // rungs while surrendering.
    const Pose oneHandUp = OnLadder().Right(0.52f, 1.34f, 0);
    // Held from 0.45 to 0.8 s. "PlayKissEffect" at 0.9 falls between this and the blown kiss at
    // 1.05, just as the hand leaves the mouth.
    const Pose pucker = Akimbo().Lean(10).Right(0.04f, 1.12f, 0.35f).With({0.1f, -10, 0.3f, 0.4f});
    const Pose blown =
        Akimbo().Lean(16, -10).Look(-14, 0, 10).Right(0.44f, 1.12f, 0.42f).LeftFoot(0.13f, 0.26f, -0.2f, 60).With(kJoy);
    // The crouch before and after each leap of "CelebrateJump", and with the arms raised the low
    // point of "Cheer".
    const Pose gather = Crouch().Hands(0.36f, 0.62f, -0.2f).With(kHappy);
    // The top of a leap. The second one turns through 180 to 360, and the closing key of
    // "CelebrateJump" repeats 360 so that the person does not spin back while straightening up.
    // "Cheer" lowers the height from 0.5 to 0.16 for small hops.
    const Pose star = HandsUp().Move(0, 0.5f, 0).Stretch(0.08f).Feet(0.3f, 0.16f, 0, 30).Look(-14).With(kJoy);
    const Pose disco = Akimbo().Hips(0.07f, -0.05f, 0).Lean(0, 0, 8).Look(-14, 20).Right(0.58f, 1.35f, 0.1f).With(kJoy);
    // Comes between the disco poses of "CelebrateDance", which change sides each time, so that
    // there is a move every 0.25 s from 0.3 to 1.8.
    const Pose dip = Akimbo().Hips(0, -0.13f, 0).Hands(0.16f, 0.8f, 0.28f).With(kHappy);
    const Pose flex = Akimbo().Hips(0, -0.08f, 0).Feet(0.24f, 0.09f, 0).Hands(0.52f, 1.18f, 0.04f).With(kSly);
    // The hands meet at the start of the loop and are furthest apart at 0.2 s, which gives one
    // clap every 0.4 s.
    const Pose clap = Pose().Hands(0.05f, 0.95f, 0.36f).With(kJoy);
    const Pose slump = Pose().Lean(18).Look(22).Hands(0.3f, 0.54f, 0.16f).With(kSad);
    const Pose wave = Pose().Right(0.46f, 1.34f, 0.1f).Look(0, 0, 8).With(kHappy);
    // Shared by the three celebrations, each 2.2 s long, so the event comes 0.1 s before the end.
    // A celebration shorter than 2.1 s would end before its event is due.
    const ClipEvents ended{{2.1f, "CelebrateEnded"}};
    return {
        Caught("CaughtOnTunnel", pick, HandsUp()),
        Caught("CaughtOnTunnelDrill", drill, HandsUp()),
        Caught("CaughtOnStairs", OnLadder(), oneHandUp),
        Caught("CaughtOnStairsDrill", OnLadder().RightGrip(-90).Trembling(), oneHandUp),
        Act("GiveKiss",
            {{0.45f, pucker},
             {0.8f, pucker},
             {1.05f, blown, Ease::OutBack},
             {1.7f, blown},
             {2.1f, Pose().With(kHappy)}},
            {{0.9f, "PlayKissEffect"}}),
        Act("CelebrateJump",
            {{0.25f, gather},
             {0.55f, star, Ease::OutQuad},
             {0.85f, gather, Ease::InQuad},
             {1.2f, star.Turn(0, 180), Ease::OutQuad},
             {1.55f, gather.Turn(0, 360), Ease::InQuad},
             {2.2f, Akimbo().Turn(0, 360).With(kHappy), Ease::OutBack}},
            ended),
        Act("CelebrateDance",
            {{0.3f, disco},
             {0.55f, dip},
             {0.8f, disco.Mirrored()},
             {1.05f, dip},
             {1.3f, disco},
             {1.55f, dip},
             {1.8f, disco.Mirrored()},
             {2.2f, Pose().With(kHappy)}},
            ended),
        Gesture("CelebrateFlex", 2.2f, flex.Lean(0, 24).Look(0, 30), flex.Lean(0, -24).Look(0, -30).With(kJoy), 3,
                ended),
        Sway("Cheer", 0.7f, gather.Lean(8).Hands(0.38f, 1.0f, 0.2f), star.Move(0, 0.16f, 0).Feet(0.15f, 0.1f, 0, 25)),
        Sway("Clap", 0.4f, clap, clap.Hands(0.28f, 0.95f, 0.32f).Hips(0, -0.03f, 0)),
        Sway("Sulk", 2.4f, slump.Look(22, -14), slump.Look(22, 14)),
        Sway("Wave", 0.6f, wave, wave.Right(0.62f, 1.24f, 0.1f)),
    };
}

}  // namespace

// Every caller gets the same list, which lives until the program ends, so the reference may be
// kept.
const ClipList& BehaviourClips() {
    // A local static is initialised once, on the first call, even if several threads arrive
    // together.
    static const ClipList clips = [] {
        ClipList all;
        // A new group has to be added here to reach the controller. Names must differ across all
        // groups, because the controller keeps its states in a map by name and a later clip would
        // take the place of an earlier one.
        for (const ClipList& group : {Idling(), Resting(), Sitting(), Ailing(), Scuffling(), Guarding(), Starring()}) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    }();
    return clips;
}

}  // namespace content
