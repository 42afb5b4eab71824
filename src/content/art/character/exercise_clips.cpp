/*
 * Makes the gym clips, in pairs: a looping exercise and a quiet loop with "Rest" added to its
 * name. Build describes the poses, and AddExercise or AddAlternating turns them into keys and
 * events and appends both clips to the list. The "Complete" event marks a counted repetition and
 * fires once per loop, so a loop's length also sets how fast repetitions add up. ExerciseClips
 * keeps the one finished list.
 */
#include "content/art/character/clips.h"
#include "content/art/character/motion.h"
#include "content/art/character/poses.h"

namespace content {
namespace {

using namespace poses;

/// One repetition goes from rest to the hard part and back, and counts once.
void AddExercise(ClipList& clips, const std::string& name, float length, const Pose& rest, const Pose& strain) {
    // Resting goes 6 per cent of the way into the strain and back, which looks like breathing and
    // keeps the grip on the equipment.
    clips.push_back(Loop(name + "Rest", 2.4f, {{0, rest}, {1.2f, Mix(rest, strain, 0.06f)}}));
    // The strain and the event share the half-way point: PushUps lasts 1.0, so it counts at 0.5.
    // The loop itself leads back to the first key, so no closing key is needed.
    clips.push_back(
        Loop(name, length, {{0, rest.With(kStern)}, {length / 2, strain.With(kEffort)}}, {{length / 2, "Complete"}}));
}

/// Left and right in turn; only the second of the pair counts.
void AddAlternating(ClipList& clips, const std::string& name, float length, const Pose& rest, const Pose& between,
                    const Pose& strain) {
    // `strain` describes one side only; the other comes from Mirrored().
    const Pose side = strain.With(kEffort);
    clips.push_back(Loop(name + "Rest", 2.4f, {{0, rest}, {1.2f, rest.Look(0, 10)}}));
    // Four equal quarters. Curls lasts 1.6, so its keys are at 0, 0.4, 0.8 and 1.2, with
    // "FakeProgress" at 0.4 and "Complete" at 1.2. `between` is mirrored too, which matters when
    // it is lopsided, as in Treadmill.
    clips.push_back(Loop(
        name, length,
        {{0, between}, {length * 0.25f, side}, {length * 0.5f, between.Mirrored()}, {length * 0.75f, side.Mirrored()}},
        {{length * 0.25f, "FakeProgress"}, {length * 0.75f, "Complete"}}));
}

ClipList Build() {
    const Pose plank =
        Pose().Planted().Move(0, 0.1f, -0.7f).Turn(65).Look(-45).Hands(0.36f, 0.08f, 0.2f).Feet(0.1f, 0.09f, 0, 10);
    const Pose kneesUp = Lying().Feet(0.14f, 0.24f, -0.08f, 70).Hands(0.34f, 1.2f, -0.05f);
    const Pose barOnBack = Pose().Feet(0.21f, 0.09f, 0).Hips(0, -0.02f, 0).Hands(0.48f, 1.04f, -0.1f);
    const Pose bench =
        Lying().Move(0, kSeatHeight + 0.19f, 0.78f).Feet(0.24f, 0.24f, -0.28f, 60).Hands(0.42f, 0.92f, 0.22f);
    // The hands' height of 1.75 is the bar. The strained pose in PullUps lifts the body from 0.32
    // to 0.72 and leaves the hands alone, so they stay on it.
    const Pose hanging =
        Pose().Planted().Hands(0.42f, 1.75f, 0.14f).Move(0, 0.32f, 0).Feet(0.08f, 0.16f, -0.12f, 50).Look(-12);
    const Pose square = FistsUp().Feet(0.18f, 0.09f, 0).Lean(8).Look(0).Hands(0.16f, 0.98f, 0.3f);
    const Pose jogging = Pose().Hips(0, -0.05f, 0).Lean(10).Look(-6).Hands(0.34f, 0.75f, 0.1f).With(kStern);
    // One running step, left foot forward with right arm forward. Mirroring gives the next step.
    const Pose stride = jogging.Move(0, 0.07f, 0)
                            .Lean(10, -14)
                            .LeftFoot(0.12f, 0.18f, 0.27f, -20)
                            .RightFoot(0.12f, 0.24f, -0.28f, 50)
                            .Left(0.34f, 0.72f, -0.2f)
                            .Right(0.32f, 0.85f, 0.32f);
    // On a low sliding seat: the catch with knees up and arms reaching, then the legs push and the arms pull.
    const Pose catchStroke =
        Seated().Move(0, -0.02f, 0.15f).Lean(28).Look(-14).Feet(0.13f, 0.32f, 0.36f, -30).Hands(0.2f, 0.6f, 0.55f);
    const Pose finish =
        Seated().Move(0, -0.02f, -0.28f).Lean(-18).Look(8).Feet(0.13f, 0.24f, 0.78f, -5).Hands(0.2f, 0.82f, 0.2f);
    // A sledgehammer over the right shoulder, brought down on a tyre in front.
    const Pose hammerUp =
        Braced().Lean(-10, -12).Look(-6).Left(0.02f, 1.42f, -0.06f).Right(0.06f, 1.52f, -0.12f).Grips(-110);
    const Pose hammerDown =
        Braced().Hips(0, -0.22f, -0.08f).Lean(38).Look(-24).Left(0.04f, 0.58f, 0.48f).Right(0.08f, 0.66f, 0.36f);
    const Pose rope = Pose().Hips(0, -0.08f, 0).Hands(0.48f, 0.64f, 0.14f).Feet(0.1f, 0.09f, 0);

    ClipList clips;
    // The strained pose is usually made from the resting one, so limbs that are not named hold
    // still through the repetition.
    AddExercise(clips, "PushUps", 1.0f, plank, plank.Turn(80).Look(-55));
    AddExercise(clips, "SitUps", 1.2f, kneesUp, kneesUp.Tilt(30).Lean(40));
    AddExercise(clips, "Squats", 1.2f, barOnBack, barOnBack.Hips(0, -0.25f, -0.1f).Lean(20).Look(-20));
    AddAlternating(clips, "Curls", 1.6f, Pose().Hands(0.38f, 0.55f, 0.1f), Pose().Hands(0.38f, 0.6f, 0.16f),
                   Pose().Left(0.38f, 0.55f, 0.1f).Right(0.32f, 1.0f, 0.24f).Lean(-4, 0, 5).Look(10, 22));
    AddExercise(clips, "BenchPress", 1.2f, bench, bench.Hands(0.38f, 0.95f, 0.48f));
    AddExercise(clips, "PullUps", 1.3f, hanging, hanging.Move(0, 0.72f, -0.14f).Feet(0.08f, 0.26f, -0.16f, 60));
    AddAlternating(clips, "Boxing", 0.9f, square, square, square.Lean(14, -36).Look(-8, 32).Right(0.54f, 1.08f, 0.44f));
    // Resting stands with Akimbo, not a running pose. `between` lifts the left foot as it passes,
    // and its mirror lifts the right.
    AddAlternating(clips, "Treadmill", 0.56f, Akimbo(), jogging.LeftFoot(0.12f, 0.3f, 0, 20), stride);
    AddExercise(clips, "JumpRope", 0.55f, rope,
                rope.Move(0, 0.22f, 0).Hips(0, 0, 0).Hands(0.52f, 0.76f, 0).Feet(0.1f, 0.16f, -0.06f, 35));
    // The order of the poses decides when a stroke counts: with the catch first, it counts at the
    // finish of the pull, at 0.8.
    AddExercise(clips, "Rowing", 1.6f, catchStroke, finish);
    AddExercise(clips, "TyreHammer", 1.3f, hammerUp, hammerDown);
    return clips;
}

}  // namespace

const ClipList& ExerciseClips() {
    static const ClipList clips = Build();
    return clips;
}

}  // namespace content
