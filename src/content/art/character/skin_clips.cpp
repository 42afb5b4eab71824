#include "content/art/character/skin_clips.h"

#include "content/art/character/motion.h"
#include "content/art/character/poses.h"

namespace content {
namespace {

using engine::Ease;
using namespace poses;

engine::ClipPtr Wave() {
    const Pose wave = Pose().Right(0.46f, 1.4f, 0.16f).Look(0, 0, 8).With(kHappy);
    const Pose across = wave.Right(0.66f, 1.3f, 0.16f);
    return Act("Show_andy", {{0.3f, wave, Ease::OutBack},
                             {0.55f, across},
                             {0.8f, wave},
                             {1.05f, across},
                             {1.3f, wave},
                             {1.9f, Akimbo().With(kHappy)}});
}

/// An empty palm shown to the audience, a flick, and a flower where there was none.
engine::ClipPtr Flower() {
    const Pose palm = Pose().Right(0.3f, 0.95f, 0.42f).RightGrip(-70).Look(6, 10).With(kSly);
    const Pose flick = palm.Right(0.36f, 1.12f, 0.48f).RightGrip(-100).Lean(-4).With(kJoy);
    const Pose offer = flick.Right(0.32f, 1.06f, 0.52f).Lean(12).Look(-4).With(kHappy);
    return Act("Show_magician",
               {{0.35f, palm}, {0.55f, flick, Ease::OutBack}, {1.1f, offer}, {2.2f, offer}, {2.6f, Pose()}},
               {{0.55f, "PlayEffect"}, {2.5f, "ResetEffect"}});
}

/// Lifts the hat off, sweeps it down in a bow and puts it back.
engine::ClipPtr HatTip() {
    const Pose brim = Pose().Right(0.2f, 1.62f, 0.14f).Look(-4).With(kHappy);
    const Pose sweep = Pose().Right(0.56f, 1.22f, 0.34f).RightGrip(60).Lean(28).Look(-12).With(kJoy);
    return Act("Show_cowboy",
               {{0.3f, brim}, {0.45f, brim}, {0.9f, sweep}, {1.5f, sweep}, {1.85f, brim}, {2.35f, Pose()}},
               {{0.02f, "InstantPlayEffect"}, {0.42f, "PlayRedHat"}, {1.85f, "ResetRedHat"}});
}

/// Lowers the dark glasses for a hard look over them, then pushes them back up.
engine::ClipPtr Glasses() {
    const Pose bridge = Pose().Right(0.06f, 1.32f, 0.38f).Left(-0.08f, 0.76f, 0.24f).Look(-6);
    const Pose stare = bridge.Right(0.08f, 1.2f, 0.4f).Lean(10).Look(-12).With(kSly);
    return Act("Show_boss",
               {{0.35f, bridge}, {0.6f, stare}, {1.6f, stare}, {1.9f, bridge.With(kHappy)}, {2.4f, Pose()}},
               {{0.02f, "InstantPlayEffectDeadshot"}, {0.45f, "PlayDeadshot"}, {1.8f, "ResetDeadshot"}});
}

/// A hand over the eyes, scanning the horizon.
engine::ClipPtr Lookout() {
    const Pose shade = Pose().Right(0.1f, 1.42f, 0.3f).Left(-0.3f, 0.66f, 0.05f).Lean(6).With(kSly);
    return Act("Show_pirate", {{0.35f, shade.Look(-6, -35).Lean(6, -15)},
                               {1.0f, shade.Look(-6, -35).Lean(6, -15)},
                               {1.5f, shade.Look(-6, 35).Lean(6, 15)},
                               {2.1f, shade.Look(-6, 35).Lean(6, 15)},
                               {2.6f, Pose()}});
}

/// Arms wide to the court, and a gracious nod.
engine::ClipPtr Royal() {
    const Pose greet = Pose().Hands(0.58f, 1.05f, 0.25f).Look(-12).Lean(-4).With(kHappy);
    return Act("Show_king",
               {{0.4f, greet}, {1.1f, greet.Look(14).Lean(8)}, {1.6f, greet}, {2.0f, greet}, {2.5f, Pose()}});
}

/// Shows off the arms that swing the pick.
engine::ClipPtr Strongman() {
    const Pose flex = Pose().Hands(0.42f, 1.22f, 0.02f).Grips(0, 0, 30).Hips(0, -0.04f, 0).With(kEffort);
    return Act("Show_miner", {{0.35f, flex},
                              {0.8f, flex.Lean(0, 20).Look(0, 25).With(kJoy)},
                              {1.3f, flex.Lean(0, -20).Look(0, -25)},
                              {1.8f, flex.With(kJoy)},
                              {2.3f, Pose()}});
}

}  // namespace

const ClipList& SkinShowClips() {
    static const ClipList clips{Wave(), Flower(), HatTip(), Glasses(), Lookout(), Royal(), Strongman()};
    return clips;
}

}  // namespace content
