/*
 * Checks the infirmary's props, then plays patients and doctors among them to see that the poses
 * fit the furniture. One table supplies both the budget test and the close-ups. The fixtures share
 * a base that places people, and add a ward with one bed, a row of waiting chairs or a crowded
 * room whose triangles are counted. Tests set animator parameters or cross-fade to a clip, let
 * time run, and compare bones mostly with the props' own constants, so the expectations follow
 * when a prop's measures change.
 */
#include "content/art/character/character_rig.h"
#include "content/art/character/clips.h"
#include "content/art/character/look.h"
#include "content/art/props/canteen_props.h"
#include "content/art/props/infirmary_props.h"
#include "content/economy/currency_models.h"
#include "engine/animation/animator.h"
#include "support/art_shots.h"

namespace content {
namespace {

using engine::MeshPtr;
using engine::SceneObject;
using engine::Vector3;

const std::vector<support::BudgetedMesh>& Props() {
    using namespace props;
    // A function that takes no arguments goes in by name; WaitingChairs and the currency models
    // need a lambda to supply theirs.
    static const std::vector<support::BudgetedMesh> all{
        {"InfirmaryBed", InfirmaryBed, 460},
        {"BedDirt", BedDirt, 120},
        {"BedCurtains", BedCurtains, 400},
        {"DripStand", DripStand, 300},
        {"HeartMonitor", HeartMonitor, 260},
        {"DoctorCallMark", DoctorCallMark, 240},
        {"PillCabinet", PillCabinet, 520},
        {"BandageTrolley", BandageTrolley, 620},
        {"WaterCooler", WaterCooler, 600},
        {"MedicineShelf", MedicineShelf, 800},
        {"WaitingChairs4", [] { return WaitingChairs(4); }, 500},
        {"ClinicalBin", ClinicalBin, 300},
        {"RedCrossSign", RedCrossSign, 160},
        {"WallCabinet", WallCabinet, 160},
        {"EyeChart", EyeChart, 100},
        {"XRayBox", XRayBox, 100},
        {"FoldingScreen", FoldingScreen, 340},
        {"Pills", [] { return support::CurrencyModel(models::Pills, "Pills"); }, 150},
        {"Bandage", [] { return support::CurrencyModel(models::Bandage, "Bandage"); }, 150},
        {"Water", [] { return support::CurrencyModel(models::Water, "Water"); }, 150},
        {"Potion", [] { return support::CurrencyModel(models::Potion, "Potion"); }, 180},
    };
    return all;
}

class InfirmaryArtTest : public support::ArtShotTest {
protected:
    // Pictures are square unless a fixture asks otherwise, as BusyWardTest does for a tall one.
    explicit InfirmaryArtTest(int width = 480, int height = 480)
        : ArtShotTest("infirmary", palette::kTile, width, height) {}

    // Places the object before the rig is added to it. The person stays in the scene even if the
    // caller drops the returned rig, which BusyWardTest relies on.
    CharacterRig Person(const Look& look, Vector3 position, float yaw = 0) {
        SceneObject& person = SceneObject::Create("Person");
        person.GetTransform().SetPosition(position);
        person.GetTransform().SetEulerAngles({0, yaw, 0});
        return AddCharacter(person, look);
    }
};

/// What a model's clips sent, and where its head was at the time.
class EventLog : public engine::Component {
public:
    // Must be set before the first message arrives, because OnMessage reads through it; Listen
    // does so right after adding the component.
    engine::Ref<engine::Transform> head;
    std::vector<std::pair<std::string, float>> heard;

    int Count(std::string_view name) const {
        return static_cast<int>(
            std::ranges::count_if(heard, [name](const auto& event) { return event.first == name; }));
    }

private:
    bool OnMessage(std::string_view name, const std::string&) override {
        heard.emplace_back(name, head->Position().y);
        return true;
    }
};

// Puts the log on the object that holds the animator, where the clips' messages arrive. What was
// sent before this call is not in it, so the moment of calling decides what gets counted.
EventLog& Listen(const CharacterRig& rig) {
    EventLog& log = rig.animator->GetObject().AddComponent<EventLog>();
    log.head = rig[Bone::Head];
    return log;
}

// Right only for a bed that stands unturned at the origin, as WardTest puts it: the point must be
// within half the size on either side in x and z, and strictly above the top.
bool IsOnBed(Vector3 point) {
    return std::abs(point.x) < props::kBedSize.x / 2 && std::abs(point.z) < props::kBedSize.z / 2 &&
           point.y > props::kBedTop;
}

TEST(InfirmaryPropsTest, EachStaysWithinItsTriangleBudget) {
    for (const support::BudgetedMesh& prop : Props()) EXPECT_LE(prop.make()->TriangleCount(), prop.budget) << prop.name;
}

// A piece that is empty, inside out or far from its origin would leave its close-up bare.
TEST_F(InfirmaryArtTest, EveryPieceFillsItsCloseUp) {
    for (const support::BudgetedMesh& prop : Props()) EXPECT_GT(Shoot(prop.name, prop.make()), 0.05f) << prop.name;
}

/// A bed with its curtains and drip, a patient lying on it and a doctor at its side.
class WardTest : public InfirmaryArtTest {
protected:
    WardTest() {
        Put(props::InfirmaryBed(), {});
        Put(props::BedCurtains(), {});
        Put(props::DripStand(), {0.75f, 0, -0.95f});
        Put(props::HeartMonitor(), {-0.85f, 0, -0.9f}, 90);
    }

    // Both people are made before the constructor body puts the bed in. That is harmless, as their
    // places come from constants and nothing steps until a test does so.
    CharacterRig patient = Person(PatientLook(1), props::kBedLiePoint);
    CharacterRig doctor = Person(DoctorLook(0), props::kBedWorkerPoints[0], props::kBedWorkerYaws[0]);
};

TEST_F(WardTest, APatientLiesOnTheSheetInEveryLyingClip) {
    for (const char* clip : {"LayingCoughing", "LayingIdle", "Sleep", "Sleep2", "SleepIdle"}) {
        patient.animator->CrossFade(clip, 0.15f);
        // Outlasts the blend of 0.15 s, so the frames below show the clip by itself and not a mix
        // with the pose before it.
        RunFor(0.5f);
        for (int frame = 0; frame < 150; ++frame) {
            Step();
            // Leaves out the first entry of the bone array; every other joint must be over the bed
            // in each of the 150 frames.
            for (const auto& bone : std::span(patient.bones).subspan(1)) {
                ASSERT_TRUE(IsOnBed(bone->Position())) << clip << ": " << bone->GetObject().Name() << " at " << frame;
            }
        }
        // The pillow is at the negative z end, so this also catches a patient who lies the wrong
        // way round.
        EXPECT_LT(patient.head->Position().z, -0.5f) << clip << ": the head is on the pillow";
    }
}

TEST_F(WardTest, ADoctorTendsThePatientFromEitherSide) {
    const CharacterRig other = Person(DoctorLook(3), props::kBedWorkerPoints[1], props::kBedWorkerYaws[1]);
    patient.animator->CrossFade("LayingCoughing", 0.15f);
    // A braced list needs one pointer type. The member doctor is not const here and other is, so
    // as_const makes both of them const CharacterRig*.
    for (const CharacterRig* each : {&std::as_const(doctor), &other}) each->animator->CrossFade("DoctorHeal", 0.15f);
    RunFor(0.5f);
    // One record for each side, so that a doctor who reaches the patient cannot hide one who does
    // not. Both start far above the limit of 0.45.
    float nearest[2] = {10, 10};
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        for (int side = 0; side < 2; ++side) {
            const CharacterRig& healer = side == 0 ? doctor : other;
            // Either hand may set the side's nearest distance, but both must stay above the bed
            // top in each frame.
            for (const auto& hand : {healer.leftHand, healer.rightHand}) {
                ASSERT_GT(hand->Position().y, props::kBedTop) << "never through the bed";
                const float reach = engine::Distance(hand->Position(), patient[Bone::Chest].Position());
                nearest[side] = std::min(nearest[side], reach);
            }
        }
    }
    for (const float reach : nearest) EXPECT_LT(reach, 0.45f) << "the doctor's hands reach the patient";
    Frame({{-1.2f, 0, -1.3f}, {1.4f, 2.1f, 1.2f}}, 45);
    Keep("Ward");
}

TEST_F(WardTest, AVipSitsUpAndStandsAndIsLetGoOnceSentWalking) {
    patient.animator->CrossFade("Sleep", 0.15f);
    RunFor(1);
    // Lying allows the head up to 0.45 above the bed top and standing asks for more than 0.9, so
    // no height can satisfy both checks.
    EXPECT_LT(patient[Bone::Head].Position().y, props::kBedTop + 0.45f);
    patient.animator->CrossFade("WakeUpVip", 0.15f);
    RunFor(1);
    Frame({{-1.2f, 0, -1.3f}, {1.4f, 2.1f, 1.2f}}, 45);
    Keep("WakingUp");
    // Brings the time since the cross-fade to 2.2 s, by when the patient must be up.
    RunFor(1.2f);
    EXPECT_GT(patient[Bone::Head].Position().y, props::kBedTop + 0.9f) << "on its feet";

    // A fresh character, so that leaving WakeUpVip is tested without the sleep that the first
    // patient went through. Walking is asked for 1.6 s after the cross-fade.
    CharacterRig sent = Person(VipPatientLook(0), {2, 0, 0});
    sent.animator->CrossFade("WakeUpVip", 0.15f);
    RunFor(1.6f);
    sent.animator->SetFloat("Magnitude", 1);
    RunFor(0.3f);
    EXPECT_EQ(sent.animator->StateName(), "Idle");
}

// A patient healed by a potion is helped off the bed and drinks it standing, then waits to be sent off.
TEST_F(InfirmaryArtTest, APotionIsGulpedStandingUntilThePatientWalksOff) {
    const CharacterRig patient = Person(PatientLook(4), {});
    patient.animator->CrossFade("PotionDrinkOnBed", 0.15f);
    float nearest = 10;
    for (int frame = 0; frame < 150; ++frame) {
        Step();
        // A point in the head's own space, so it moves along when the head tilts back to drink.
        const Vector3 mouth = patient[Bone::Head].TransformPoint({0, 0.12f, 0.3f});
        nearest = std::min(nearest, engine::Distance(patient.rightHand->Position(), mouth));
        // Holds from the very first step, so the patient may not lift this foot even while
        // blending into the clip.
        ASSERT_LT(patient[Bone::LeftFoot].Position().y, 0.2f) << "stands";
    }
    EXPECT_LT(nearest, 0.2f) << "the potion goes to the mouth";
    // With Magnitude untouched, the state must still hold after 150 steps. Raising it is then the
    // only change made before Idle is expected.
    EXPECT_EQ(patient.animator->StateName(), "PotionDrinkOnBed");
    patient.animator->SetFloat("Magnitude", 1);
    RunFor(0.3f);
    EXPECT_EQ(patient.animator->StateName(), "Idle");
}

/// A row of chairs with a sick patient on each, and another who waits standing.
class WaitingRoomTest : public InfirmaryArtTest {
protected:
    static constexpr int kSeats = 4;

    WaitingRoomTest() {
        Put(props::WaitingChairs(kSeats), {});
        for (int seat = 0; seat < kSeats; ++seat) {
            seated.push_back(Person(PatientLook(seat), props::WaitingSeat(kSeats, seat)));
            // Seats 0 to 3 get types 1 to 4, and the tests expect these back in the state names:
            // seat 2 plays SickSit3.
            seated.back().animator->SetInt("SickType", seat + 1);
            // Enters through the plain sitting state; the type set just before must then lead on
            // to the matching SickSit state without a trigger.
            seated.back().animator->CrossFade("SittingNoHand", 0.15f);
        }
        // The standing patient is declared further down but exists already, since member
        // initialisers run before this body.
        standing.animator->SetInt("SickType", 3);
    }

    std::vector<CharacterRig> seated;
    CharacterRig standing = Person(PatientLook(7), {0.4f, 0, 1.5f}, -20);
};

TEST_F(WaitingRoomTest, PatientsShowTheirSicknessSeatedOrStandingAndChangeWithIt) {
    RunFor(1);
    for (int seat = 0; seat < kSeats; ++seat) {
        const CharacterRig& patient = seated[seat];
        EXPECT_EQ(patient.animator->StateName(), "SickSit" + std::to_string(seat + 1));
        const Vector3 hips = patient[Bone::Hips].Position(), place = props::WaitingSeat(kSeats, seat);
        // Allows hips from 0.03 to 0.17 above the seat; the next check covers the place on the
        // floor plane.
        EXPECT_NEAR(hips.y, props::kWaitingSeatHeight + 0.1f, 0.07f) << "sits on the seat";
        EXPECT_LT(engine::Distance(engine::Vector2(hips.x, hips.z), engine::Vector2(place.x, place.z)), 0.2f);
    }
    EXPECT_EQ(standing.animator->StateName(), "Sick3");
    Frame({{-1.9f, 0, -0.6f}, {1.9f, 1.6f, 2.2f}}, 35);
    Keep("Waiting");

    // The game sets the next sickness and fires the trigger, which must not be left over.
    for (const CharacterRig* patient : {&seated.front(), &standing}) {
        // The number goes in before the trigger, so type 2 is already there when the change
        // starts. The sitter goes from 1 to 2 and the stander from 3 to 2.
        patient->animator->SetInt("SickType", 2);
        patient->animator->SetTrigger("ChangeSickness");
    }
    RunFor(0.3f);
    EXPECT_EQ(seated.front().animator->StateName(), "SickSit2");
    EXPECT_EQ(standing.animator->StateName(), "Sick2");
    for (const CharacterRig* patient : {&seated.front(), &standing}) {
        // The trigger is read back as a number: 0 means that it has been used up and cannot start
        // another change later.
        EXPECT_EQ(patient->animator->GetFloat("ChangeSickness"), 0);
    }

    // Made well on the chair, and then sent walking.
    seated.front().animator->SetInt("SickType", 0);
    // No trigger is fired this time: type 0 by itself must bring the sitter back to the plain
    // sitting state.
    RunFor(0.3f);
    EXPECT_EQ(seated.front().animator->StateName(), "SittingNoHand");
    seated.front().animator->SetFloat("Magnitude", 1);
    RunFor(0.3f);
    EXPECT_EQ(seated.front().animator->StateName(), "Idle");
}

// The game lets a waiting patient throw up only when a clip says so, and the clip doubles the patient over then.
TEST_F(WaitingRoomTest, APatientWithStomachAcheRetchesOncePerPassWithTheHeadDown) {
    // Seat 2 has type 3, the same sickness as the standing patient, so both are expected to send
    // OnVomit.
    const CharacterRig& sitter = seated[2];
    // The logs are attached only after this, so anything sent while the sick states were being
    // entered stays out of the count.
    RunFor(0.5f);
    EventLog& standingLog = Listen(standing);
    EventLog& sittingLog = Listen(sitter);
    // Heights at the moment when listening starts; each retch must bring the head below these.
    const float upright = standing[Bone::Head].Position().y, seatedUpright = sitter[Bone::Head].Position().y;
    // A stretch of two whole lengths of a looping clip holds its event twice, wherever in the clip
    // it begins.
    RunFor(2 * CharacterClip("Sick3")->Length());
    EXPECT_EQ(standingLog.Count("OnVomit"), 2);
    // The sitter has already played during the stander's two passes, so only the difference
    // remains. If the lengths were 3 s and 4 s, 6 s would have gone by and 2 s more would make the
    // 8 s of two seated passes. SickSit3 must therefore be no shorter than Sick3.
    RunFor(2 * CharacterClip("SickSit3")->Length() - 2 * CharacterClip("Sick3")->Length());
    EXPECT_EQ(sittingLog.Count("OnVomit"), 2);
    // The log may hold other messages, so height is tested for OnVomit alone. The count above
    // makes sure that there is something to test.
    for (const auto& [name, head] : standingLog.heard) {
        if (name == "OnVomit") {
            EXPECT_LT(head, upright - 0.1f);
        }
    }
    for (const auto& [name, head] : sittingLog.heard) {
        if (name == "OnVomit") {
            EXPECT_LT(head, seatedUpright - 0.05f);
        }
    }
}

/// The ward as the game's camera sees it on a phone, at its busiest: every bed taken, the chairs full, a doctor at
/// work and the player carrying supplies.
class BusyWardTest : public InfirmaryArtTest {
protected:
    BusyWardTest() : InfirmaryArtTest(540, 960) {
        using namespace props;
        // Depth of the back wall. The beds and what hangs on the wall are placed relative to it,
        // so they move together when it changes.
        constexpr float kBack = -7;
        Put(WallTiles(12, 1.4f), {0, 0, kBack});
        Put(RedCrossSign(), {0, 1.7f, kBack});
        Put(WallCabinet(), {-2.6f, 1.4f, kBack});
        Put(EyeChart(), {2.7f, 1.2f, kBack});
        Put(XRayBox(), {4.6f, 1.3f, kBack});
        for (int bed = 0; bed < 4; ++bed) {
            // Beds stand 3 apart, at x = -4.5, -1.5, 1.5 and 4.5. Half the bed's depth is added to
            // z so that its edge, not its middle, is 0.1 from the wall line.
            const Vector3 at{-4.5f + 3 * static_cast<float>(bed), 0, kBack + kBedSize.z / 2 + 0.1f};
            Put(InfirmaryBed(), at);
            Put(BedCurtains(), at);
            // The same offset from the bed as in WardTest, here added to each bed's own position.
            Put(DripStand(), at + Vector3(0.75f, 0, -0.95f));
            if (bed == 1) {
                Put(BedDirt(), at);
                continue;
            }
            Person(PatientLook(bed), at + kBedLiePoint).animator->CrossFade("LayingCoughing", 0.15f);
        }
        Person(DoctorLook(1), Vector3(-1.5f, 0, kBack + 1.15f) + kBedWorkerPoints[0], kBedWorkerYaws[0])
            .animator->CrossFade("DoctorHeal", 0.15f);
        Person(DoctorLook(2), {3, 0, -1.5f}, 200);

        Put(MedicineShelf(), {-5.6f, 0, -2}, 90);
        Put(PillCabinet(), {-5.3f, 0, 0.6f}, 90);
        Put(BandageTrolley(), {5.3f, 0, -1.2f}, -90);
        Put(WaterCooler(), {5.3f, 0, 0.8f}, -90);
        Put(ClinicalBin(), {5.4f, 0, 2.7f});
        Put(FoldingScreen(), {-5.2f, 0, 3}, 70);
        Put(DoctorCallMark(), {-4.5f, 2.2f, kBack + 1.15f});

        constexpr int kChairs = 6;
        Put(WaitingChairs(kChairs), {0.6f, 0, 4.6f});
        for (int seat = 0; seat < kChairs; ++seat) {
            const CharacterRig patient =
                Person(PatientLook(seat + 3), Vector3(0.6f, 0, 4.6f) + WaitingSeat(kChairs, seat));
            // The remainder starts the four sicknesses over for the last two chairs: 1, 2, 3, 4,
            // 1, 2.
            patient.animator->SetInt("SickType", seat % 4 + 1);
            patient.animator->CrossFade("SittingNoHand", 0.15f);
        }
        const CharacterRig vip = Person(VipPatientLook(0), {-3.4f, 0, 4.4f}, 160);
        vip.animator->SetInt("SickType", 1);
        const CharacterRig player = Person(PlayerLook(), {0, 0, 1.5f}, 180);
        player.animator->SetBool("IsCarrying", true);
        // The carry point is read here, before any step has run, so the pills go where it is at
        // that moment. The turn of 180 matches the player's.
        Put(support::CurrencyModel(models::Pills, "Pills"), player.carry->Position() + Vector3(0, 0.1f, 0), 180);

        // As the game's camera stands over a room.
        camera.lens.fieldOfView = 40;
        // The angles must be set first, because Forward depends on them. The camera then backs off
        // 27 units along its own line of sight, which keeps the point (0, 0.6, -0.5) in the middle
        // of the picture.
        camera.GetTransform().SetEulerAngles({50, 180, 0});
        camera.GetTransform().SetPosition(Vector3(0, 0.6f, -0.5f) - camera.GetTransform().Forward() * 27.0f);
    }
};

// What props and people may draw leaves the rest of a frame's 30,000 triangles for the walls, floor and interface.
TEST_F(BusyWardTest, KeepsWithinItsShareOfAFrame) {
    // Gives the blends of 0.15 s time to end, so the picture and the count show people in their
    // sick and working poses.
    RunFor(1);
    Keep("BusyWard");
    EXPECT_LT(DrawnTriangles(), 24000);
}

}  // namespace
}  // namespace content
