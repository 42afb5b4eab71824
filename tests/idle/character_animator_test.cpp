/*
 * Drives the animator front of a spawned character and checks what the engine animator then shows:
 * state names, layer weights, floats, accessories, particles and sounds. The fixture spawns a
 * guard-kitted model for the tests and keeps two handles on it, the front that takes commands and
 * the engine animator that is read back. Tests issue a command, let frames pass with Step or
 * RunFor, and then read. How long they wait matters, because some layer changes fade over time
 * while others take effect inside the call.
 */
#include "content/art/character/character_controller.h"
#include "content/art/character/clips.h"
#include "content/characters/animations.h"
#include "engine/animation/animator.h"
#include "engine/data/enum_names.h"
#include "engine/render/particle_system.h"
#include "idle/economy/mine_tool_item.h"
#include "presentation/animation/animation_event_controller.h"
#include "presentation/animation/behaviour_animations_asset.h"
#include "support/people_test.h"

namespace game {
namespace {

// The order of the fields is also their order of initialisation: front refers into model and
// animator is fetched through front, so neither can be moved above what it depends on.
class CharacterAnimatorTest : public support::PeopleTest {
protected:
    const content::CharacterModel model = SpawnModel(content::AddGuardKit);
    CharacterAnimator& front = model.animator;
    engine::Animator& animator = front.Animator();
};

TEST_F(CharacterAnimatorTest, EachStanceLeavesIdleAndComesBack) {
    using Self = CharacterAnimator;
    int index = 0;
    // The setters share one signature, a single bool, so they can be called through member
    // pointers in one loop. The traced index tells which entry failed.
    for (const auto set : {&Self::SetCarrying, &Self::SetMoping, &Self::SetMopping, &Self::SetMining,
                           &Self::SetAttacking, &Self::SetFight, &Self::SetLockPicking, &Self::SetTableCleanState,
                           &Self::SetCrawling, &Self::SetDiceRolling, &Self::SetClimbing}) {
        SCOPED_TRACE(index++);
        (front.*set)(true);
        // Three frames are enough to leave Idle, whereas the way back is given half a second to
        // finish before the state is read.
        Step(3);
        EXPECT_NE(animator.StateName(), "Idle");
        (front.*set)(false);
        RunFor(0.5f);
        EXPECT_EQ(animator.StateName(), "Idle");
    }
}

TEST_F(CharacterAnimatorTest, SwingsPlayOnTheirLayers) {
    const struct {
        LookDirection direction;
        bool onLadder;
        MineToolType tool;
        int frontIndex;
        int layer;
        const char* state;
    } swings[] = {
        {LookDirection::Right, false, MineToolType::OneHanded, 1, content::kDigLayer, "Front2"},
        {LookDirection::Up, false, MineToolType::DualWielding, 0, content::kDigLayer, "UpBothHand"},
        {LookDirection::Down, false, MineToolType::OneHanded, 0, content::kDigDownLayer, "Down"},
        {LookDirection::Up, true, MineToolType::Drill1, 0, content::kLadderLayer, "DrillLadder"},
        {LookDirection::Down, true, MineToolType::OneHanded, 0, content::kLadderLayer, "LadderDig"},
    };
    for (const auto& swing : swings) {
        // Clears what the previous swing left on the layers, so that a row cannot pass on its
        // predecessor's weights.
        front.Reset();
        front.SetMiningAnimation(swing.direction, swing.onLadder, swing.tool, swing.frontIndex);
        RunFor(0.25f);
        EXPECT_EQ(animator.StateName(swing.layer), swing.state);
        EXPECT_EQ(animator.LayerWeight(swing.layer), 1) << swing.state;
    }
}

TEST_F(CharacterAnimatorTest, DiggingDownAndLaddersCutTheLayersInTheirWay) {
    front.SetMiningAnimation(LookDirection::Left, false, MineToolType::OneHanded, 0);
    RunFor(0.3f);
    ASSERT_EQ(animator.LayerWeight(content::kDigLegsLayer), 1);
    front.SetMiningAnimation(LookDirection::Down, false, MineToolType::OneHanded, 0);
    // No frame runs between the call and this check, so the legs layer has to be cut at once. A
    // fade would still show a weight above 0 here.
    EXPECT_EQ(animator.LayerWeight(content::kDigLegsLayer), 0);

    front.SetLadderAnimation(true, false);
    RunFor(0.3f);
    EXPECT_EQ(animator.LayerWeight(content::kDigLayer), 0);
    EXPECT_EQ(animator.LayerWeight(content::kLadderLayer), 1);
}

TEST_F(CharacterAnimatorTest, AResetIsIgnoredWhileItIsForbidden) {
    front.Attack(0);
    front.isLooping = true;
    // The first reset comes 0.3 into a routine of length 1 and must leave both the loop flag and
    // the punch alone. The second comes at 0.3 + 0.8 = 1.1, after the routine has run out, and
    // takes effect.
    front.AnimatorResetRoutine(1);
    RunFor(0.3f);
    EXPECT_EQ(animator.StateName(content::kFightLayer), "PunchRight");
    front.ResetAnimationLayers(true);
    EXPECT_TRUE(front.isLooping);
    EXPECT_EQ(animator.LayerWeight(content::kFightLayer), 1);

    RunFor(0.8f);
    front.ResetAnimationLayers(false);
    EXPECT_FALSE(front.isLooping);
    Step(3);
    // An accepted reset clears the loop flag immediately but fades the layer: after three frames
    // the weight is strictly between 0 and 1, and it reaches 0 later.
    EXPECT_THAT(animator.LayerWeight(content::kFightLayer), testing::AllOf(testing::Gt(0), testing::Lt(1)));
    RunFor(0.3f);
    EXPECT_EQ(animator.LayerWeight(content::kFightLayer), 0);
}

TEST_F(CharacterAnimatorTest, TheWorkSpeedIsClampedForAllButTheStaticValue) {
    std::vector<float> raised;
    CharacterAnimator::OnWorkSpeedSet.Add([&](float speed) { raised.push_back(speed); });
    front.SetWorkSpeed(25);
    front.SetWorkSpeed(0.05f);
    // Listeners and the animator get the clamped speed, 25 becoming 10 and 0.05 becoming 0.2. The
    // static value keeps the last speed as it was passed in, 0.05.
    EXPECT_THAT(raised, testing::ElementsAre(10, 0.2f));
    EXPECT_EQ(animator.GetFloat("WorkSpeed"), 0.2f);
    EXPECT_EQ(CharacterAnimator::PlayerWorkSpeed, 0.05f);
}

TEST_F(CharacterAnimatorTest, EveryBehaviourShowsItsClipAndTakesOutItsAccessory) {
    for (const auto type : engine::EnumValues<BehaviourAnimationType>()) {
        SCOPED_TRACE(engine::EnumName(type));
        const BehaviourAnimationData& data = content::BehaviourAnimations().GetAnimationData(type);
        const engine::AnimationClip& clip = *data.animationChain.at(0);
        // An implication in one direction: data marked as looping needs a clip that loops, while a
        // looping clip under data that is not marked is accepted.
        EXPECT_TRUE(!data.isLooping || clip.IsLooping());

        front.SetBehavioursAnimation(clip, data.animationLayerId, data.accessoryType);
        RunFor(0.25f);
        const int layer = data.animationLayerId == "Torch" ? content::kTorchLayer : content::kBaseLayer;
        // A mirrored state adds its side to the name.
        EXPECT_THAT(std::string(animator.StateName(layer)), testing::StartsWith(clip.Name()));
        EXPECT_EQ(animator.LayerWeight(layer), 1);
        for (const auto& accessory : front.accessories) {
            EXPECT_EQ(accessory->actualModel->ActiveSelf(), accessory->type == data.accessoryType);
            // Every accessory is put away by hand, so one taken out for this behaviour cannot
            // still be showing when the next one is checked.
            accessory->SetModelState(false);
        }
    }
}

TEST_F(CharacterAnimatorTest, OnlyTheFirstParticleOfAKindPlaysButAllOfThemStop) {
    auto& spare = engine::SceneObject::Create("SpareHearts").AddComponent<AnimationParticle>();
    spare.type = AnimationParticleType::Kiss;
    spare.particle = spare.GetObject().AddComponent<engine::ParticleSystem>();
    spare.particle->loop = true;
    // Appended after the model's own kiss particle, so the spare is the later of two entries of
    // the same kind. It loops, so it would go on emitting unless something stopped it.
    front.animationParticles.emplace_back(spare);
    const engine::ParticleSystem& first = *model.events.kiss->particle;

    front.UseAnimationParticle(AnimationParticleType::Kiss);
    EXPECT_TRUE(first.IsEmitting());
    EXPECT_FALSE(spare.particle->IsEmitting());

    // Started directly, because the front's own call has just been shown to reach the first match
    // alone. Without this the stop check on the spare would prove nothing.
    spare.PlayParticle();
    front.StopAnimationParticle(AnimationParticleType::Kiss);
    EXPECT_FALSE(first.IsEmitting());
    EXPECT_FALSE(spare.particle->IsEmitting());
}

TEST_F(CharacterAnimatorTest, ASoundWaitsRealSeconds) {
    engine::Time::SetScale(0);
    front.PlaySound("", 0);
    front.PlaySound("snore", 0.5f);
    // With the time scale at 0, scaled time stands still, so a delay counted in it would never
    // end. 25 frames fall short of the half second and 10 more go past it.
    Step(25);
    EXPECT_THAT(heard, testing::IsEmpty());
    Step(10);
    EXPECT_THAT(heard, testing::ElementsAre("snore"));
}

}  // namespace
}  // namespace game
