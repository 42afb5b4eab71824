/*
 * Plays fight effects on a spawned character model and checks, at times just before and just after
 * each expected change, which mode its ragdoll is in. Fights are started and ended by raising the
 * state event of FightManager, which moves the effect rig to the fight and switches the fighter's
 * ragdoll. Felling a fighter and the quest effect are called directly, with no fight around them.
 */
#include "prison/fights/fight_effects.h"

#include "engine/physics/ragdoll.h"
#include "idle/appearance/character_customization.h"
#include "prison/fights/fight_manager.h"
#include "prison/fights/ragdoll_effect.h"
#include "support/people_test.h"

namespace game {
namespace {

using engine::RagdollMode;
using support::IsAt;

// The ragdoll is reached through the model, so the model has to be declared, and thereby built,
// first. The fighter starts without effects; a test hands him those of the model when it needs
// them.
class FightEffectsTest : public support::PeopleTest {
protected:
    const content::CharacterModel model = SpawnModel();
    engine::Ragdoll& ragdoll = *model.animator.ragdoll->ragdollAnimator;
    CharacterFightEffectListener& fighter = Spawn<CharacterFightEffectListener>();
};

TEST_F(FightEffectsTest, TheRigComesAtOnceAndTheFightersFollowAMomentLater) {
    fighter.AddEffects(model.customization.effects);
    Spawn<FightEffectInvoker>();
    const engine::Transform& rig = Spawn<FightEffectListener>().GetTransform();
    RunFor(2);
    // Without a fight the rig is parked far below the floor.
    EXPECT_THAT(rig.Position(), IsAt(0, -100, 0));

    // The centre must be set before the event is raised, because the rig goes there during the
    // raise, with no time step in between.
    FightManager::CenterPoint = {3, 0, 4};
    FightManager::OnFightStateChanged.Raise(true);
    EXPECT_THAT(rig.Position(), IsAt(3, 0, 4));
    // The ragdoll is still off at 0.3 seconds and standing at 0.5, which brackets the delay.
    RunFor(0.3f);
    EXPECT_EQ(ragdoll.Mode(), RagdollMode::Off);
    RunFor(0.2f);
    EXPECT_EQ(ragdoll.Mode(), RagdollMode::Standing);

    FightManager::OnFightStateChanged.Raise(false);
    // The ragdoll outlasts the fight as well: it still stands 0.9 seconds after the end and is off
    // by 1.7.
    RunFor(0.9f);
    EXPECT_EQ(ragdoll.Mode(), RagdollMode::Standing);
    RunFor(0.8f);
    EXPECT_EQ(ragdoll.Mode(), RagdollMode::Off);
    EXPECT_THAT(rig.Position(), IsAt(3, 0, 4));

    // The last fight's parking must not take the rig from the next.
    FightManager::OnFightStateChanged.Raise(true);
    // This is 2.7 seconds after the first fight ended, so a parking left over from it and due
    // since then would show here.
    RunFor(1);
    EXPECT_THAT(rig.Position(), IsAt(3, 0, 4));
}

TEST_F(FightEffectsTest, AFelledFighterGetsUpAgainAndOneWithoutARagdollStands) {
    // Without effects the fighter has no ragdoll to use, and the call must simply leave things as
    // they are.
    RagdollSetter::PlayEffect(fighter, 2, 1, fighter);
    EXPECT_EQ(ragdoll.Mode(), RagdollMode::Off);

    fighter.AddEffects(model.customization.effects);
    RagdollSetter::PlayEffect(fighter, 2, 1, fighter);
    // The 2 and 1 passed above add up to 3 seconds. At 2.5 he is still falling with the blend
    // below one half, and at 3.1 the ragdoll is off.
    RunFor(2.5f);
    EXPECT_EQ(ragdoll.Mode(), RagdollMode::Falling);
    EXPECT_LT(ragdoll.blend, 0.5f);
    RunFor(0.6f);
    EXPECT_EQ(ragdoll.Mode(), RagdollMode::Off);
}

TEST_F(FightEffectsTest, AQuestRagdollRecoversOnlyIfItMay) {
    auto& effect = Spawn<RagdollEffectQuest>();
    effect.ragdollAnimator = ragdoll;
    // The recovering case comes first because it ends with the ragdoll off; the other one leaves
    // it falling.
    for (const bool canRecover : {true, false}) {
        effect.canRecover = canRecover;
        effect.PlayEffect();
        RunFor(3.4f);
        EXPECT_EQ(ragdoll.Mode(), RagdollMode::Falling);
        RunFor(0.2f);
        EXPECT_EQ(ragdoll.Mode(), canRecover ? RagdollMode::Off : RagdollMode::Falling);
    }
}

}  // namespace
}  // namespace game
