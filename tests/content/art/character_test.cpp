/*
 * Drives a character through its animator and judges the outcome by bones, state names and
 * messages. The fixture puts a character and a log on one object; tests set parameters, raise
 * layers or cross-fade by name, let time run, and then read where the bones are and what was
 * heard. Resetting the layers between cases leaves the parameters as they were, which several
 * tests rely on. The mesh test at the end needs no world and looks only at size and triangle
 * count.
 */
#include "content/art/character/character_controller.h"
#include "content/art/character/character_mesh.h"
#include "content/art/character/character_rig.h"
#include "content/art/character/clips.h"
#include "content/art/character/motion.h"
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace content {
namespace {

using support::IsAt;
using testing::Contains;
using testing::ElementsAre;

class EventLog : public engine::Component {
public:
    std::vector<std::string> heard;

private:
    bool OnMessage(std::string_view name, const std::string&) override {
        heard.emplace_back(name);
        return true;
    }
};

class CharacterTest : public support::WorldTest {
protected:
    /// As the game does, but without easing the weights.
    void Raise(std::string_view key) {
        // Does not stop at the first match, so a key that is listed for several layers raises each
        // of them. A key that is not listed does nothing and gives no error.
        for (const LayerKey& pair : kLayerKeys) {
            if (pair.key != key) continue;
            if (pair.firesTrigger) animator.SetTrigger(key);
            animator.SetLayerWeight(pair.layer, 1);
        }
    }

    void ResetLayers() {
        animator.CrossFade("Idle", 0.25f);
        // Begins at 1 because layer 0 is the base, which the line above has just sent to Idle.
        for (int layer = 1; layer < animator.LayerCount(); ++layer) animator.SetLayerWeight(layer, 0);
    }

    // The order of these members matters: the rig is made from the model, the animator reference
    // is taken from the rig, and members initialise in the order they are declared.
    engine::SceneObject& model = engine::SceneObject::Create("Model");
    CharacterRig rig = AddCharacter(model, PlayerLook());
    engine::Animator& animator = *rig.animator;
    EventLog& log = model.AddComponent<EventLog>();
};

TEST_F(CharacterTest, HandsAndFeetEndWhereThePoseAsks) {
    const Pose pose = Pose()
                          .Planted()
                          .Hips(0, -0.15f, 0)
                          .Lean(25, 20)
                          .Left(0.3f, 0.7f, 0.4f)
                          .Right(0.4f, 1.0f, 0.2f)
                          .RightGrip(90)
                          .LeftFoot(0.2f, 0.2f, 0.2f);
    // A single key at time 0 makes a clip that holds still, so one step is enough to reach the
    // pose.
    animator.SetController(engine::AnimatorController::Playing(Loop("Reach", 1, {{0, pose}})));
    Step();
    // The pose's left side takes x as a distance outwards: 0.3 there ends at -0.3 in the world.
    EXPECT_THAT(rig.leftHand->Position(), IsAt(-0.3f, 0.7f, 0.4f));
    EXPECT_THAT(rig.rightHand->Position(), IsAt(0.4f, 1.0f, 0.2f));
    EXPECT_THAT(rig.rightHand->Up(), IsAt(0, 0, 1));
    EXPECT_THAT(rig[Bone::LeftFoot].Position(), IsAt(-0.2f, 0.2f, 0.2f));
    EXPECT_GT(rig[Bone::RightShin].Position().z, 0.1f) << "knees bend forwards";
}

TEST_F(CharacterTest, EveryClipToBePlayedByNameHasAStateAndKeepsTheBodyAboveGround) {
    for (const ClipList* list : {&BehaviourClips(), &ExerciseClips(), &FightClips()}) {
        for (const engine::ClipPtr& clip : *list) {
            // The full controller is needed only to ask for the state. One that plays the clip
            // alone then replaces it, so the samples show the clip without transitions, and the
            // next clip has to put the full one back.
            animator.SetController(CharacterController());
            EXPECT_TRUE(animator.HasState(clip->Name())) << clip->Name();

            animator.SetController(engine::AnimatorController::Playing(clip));
            // Steps by an eighth of the length: a clip of 2 s would be sampled at 0.25, 0.5 and so
            // on up to 2.
            for (int sample = 0; sample < 8; ++sample) {
                animator.Advance(clip->Length() / 8);
                // Leaves out the first entry of the bone array. The others may dip up to 0.03
                // below the ground.
                for (const auto& bone : std::span(rig.bones).subspan(1)) {
                    ASSERT_GT(bone->Position().y, -0.03f) << clip->Name() << ": " << bone->GetObject().Name();
                }
            }
        }
    }
}

TEST_F(CharacterTest, StancesFollowTheirParametersAndOutlastAReset) {
    const std::pair<const char*, const char*> rising[] = {{"IsCarrying", "Carry"},    {"IsMining", "HoldPick"},
                                                          {"IsMoping", "MopMachine"}, {"IsCrawling", "Crawl"},
                                                          {"IsClimbing", "Climb"},    {"IsJumping", "Jump"}};
    for (const auto& [parameter, state] : rising) {
        // Earlier parameters stay true, so each stance must also win over those before it: Climb
        // is tested with IsCarrying still set.
        animator.SetBool(parameter, true);
        RunFor(0.3f);
        // The reset fades the base towards Idle, yet after the one step that follows the stance
        // must be reported again.
        ResetLayers();
        Step();
        EXPECT_EQ(animator.StateName(), state);
    }
    for (const auto& [parameter, state] : rising) animator.SetBool(parameter, false);
    Step();
    EXPECT_EQ(animator.StateName(), "Idle");
}

TEST_F(CharacterTest, EachSwingReachesTheBlockAtItsHitTime) {
    struct Case {
        const char* key;
        engine::Vector3 direction;
        float distance;
    };
    // Given in the right hand's own space; TransformPoint below turns it into a world position.
    const engine::Vector3 pickHead(0, 0.5f, 0.2f);
    animator.SetBool("IsMining", true);
    animator.SetFloat("MineSpeed", 2);
    // The limit is measured along the direction from the world origin. For Down, a height of 0.1
    // gives -0.1 and passes the limit of -0.15, while a height of 0.2 gives -0.2 and fails.
    for (const Case& c : {Case{"Front1", engine::kForward, 0.9f},
                          {"Front2", engine::kForward, 0.9f},
                          {"Up", engine::kUp, 1.85f},
                          {"Down", engine::kDown, -0.15f},
                          {"LadderDig", engine::kUp, 1.85f}}) {
        ResetLayers();
        RunFor(1);
        Raise(c.key);
        // MineSpeed is 2, so the swing must reach its hit in half the nominal time.
        RunFor(kSwingHitTime / 2);
        EXPECT_GT(engine::Dot(rig.rightHand->TransformPoint(pickHead), c.direction), c.distance) << c.key;
    }
}

TEST_F(CharacterTest, AFightEndsInItsResultAndTheNextOneStartsAfresh) {
    // The second round starts from whatever the first left behind, so a trigger or state that
    // stuck would show up there.
    for (const char* result : {"Won", "Lost"}) {
        log.heard.clear();
        Raise("Fight");
        RunFor(0.5f);
        EXPECT_EQ(animator.StateName(kFightLayer), "FightIdle");
        for (const char* punch : {"PunchLeft", "PunchRight"}) {
            Raise(punch);
            RunFor(0.3f);
        }
        Raise("Fight");
        animator.SetTrigger(result);
        RunFor(5);
        EXPECT_EQ(animator.StateName(kFightLayer), result);
        // Demands exactly one hit for each punch, in order, over the whole fight, the five seconds
        // after the result included.
        EXPECT_THAT(log.heard, ElementsAre("OnHitL", "OnHitR"));
        ResetLayers();
    }
}

TEST_F(CharacterTest, ClipsSendTheEventsThatTheGameWaitsFor) {
    for (const std::string_view celebration : kCelebrations) {
        log.heard.clear();
        animator.CrossFade(celebration, 0.15f);
        // Longer than the celebration has to last: its end must be announced within this time, and
        // only once.
        RunFor(4);
        EXPECT_THAT(log.heard, ElementsAre("CelebrateEnded")) << celebration;
    }
    for (const std::string_view exercise : kExercises) {
        log.heard.clear();
        animator.CrossFade(std::string(exercise) + "Rest", 0.15f);
        RunFor(1);
        animator.SetBool("IsWorking", true);
        // Two lengths must give two completions. The two seconds after work stops are counted too,
        // so a third one sent late would fail; other messages are allowed.
        RunFor(CharacterClip(exercise)->Length() * 2);
        animator.SetBool("IsWorking", false);
        RunFor(2);
        EXPECT_THAT(log.heard, Contains("Complete").Times(2)) << exercise;
    }
}

TEST_F(CharacterTest, ASleeperStaysDownUntilWalkingOff) {
    // Movement is still on when the sleep starts and for 0.2 s after, and this must not get the
    // sleeper up again.
    animator.SetFloat("Magnitude", 1);
    animator.CrossFade("Sleep", 0.15f);
    RunFor(0.2f);
    animator.SetFloat("Magnitude", 0);
    RunFor(5);
    EXPECT_LT(rig.head->Position().y, 0.5f);

    animator.SetFloat("Magnitude", 1);
    RunFor(0.5f);
    // The log is not cleared in this test, so these two steps are all that was heard since the
    // start: the sleep itself sent nothing.
    EXPECT_THAT(log.heard, ElementsAre("OnStepLeft", "OnStepRight"));
}

TEST(CharacterMeshTest, PeopleStayWithinTheirTriangleBudgetAndFitTheShafts) {
    for (int variant = 0; variant < 24; ++variant) {
        // PlayerLook takes no variant, so it gives the same call each time, while the other six
        // looks change with the number.
        for (const Look& look : {PlayerLook(), InmateLook(variant), GuardLook(variant), VisitorLook(variant),
                                 DoctorLook(variant), PatientLook(variant), VipPatientLook(variant)}) {
            const engine::MeshPtr mesh = CharacterMesh(look);
            EXPECT_LE(mesh->TriangleCount(), 900) << variant;
            EXPECT_NEAR(mesh->bounds.max.y, kCharacterHeight, 0.2f) << variant;
            EXPECT_LT(mesh->bounds.max.x, 0.5f) << variant;
        }
    }
}

}  // namespace
}  // namespace content
