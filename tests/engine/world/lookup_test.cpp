/*
 * Checks that components can be found by interface or base class when that base lies at a
 * different offset in each class. Searches are run twice where remembered answers could differ
 * from fresh ones. Expected pointers are made with static_cast, which lets the compiler work out
 * the right address to compare with. Other tests cover inactive branches, classes met after a
 * search has already run, and a base that occurs twice.
 */
#include <utility>

#include "support/world_test.h"

namespace engine {
namespace {

using LookupTest = support::WorldTest;

struct ILoud {
    virtual ~ILoud() = default;
    // Lets a test tell through the interface which object it has reached.
    int volume = 0;
};
struct IBright {
    virtual ~IBright() = default;
};
// Stands before other bases to push them further from the start of the component.
struct Padding {
    virtual ~Padding() = default;
    double filler[3] = {};
};

// The interfaces lie at a different distance from the component in each class.
struct Siren : Component, ILoud {};
struct Lamp : Component, IBright {};
struct Beacon : Component, Padding, IBright, ILoud {};
// Has ILoud only through Siren, so a search for either must find it.
struct Foghorn : Siren {};
struct Quiet : Component {};

// Two ILoud in one object: the cast cannot choose, so neither is found.
struct LeftHorn : ILoud {};
struct RightHorn : ILoud {};
struct Ambiguous : Component, LeftHorn, RightHorn {};

TEST_F(LookupTest, EachClassFindsItsOwnBaseAtItsOwnPlace) {
    SceneObject& root = SceneObject::Create("root");
    Siren& siren = root.AddComponent<Siren>();
    Lamp& lamp = root.AddComponent<Lamp>();
    Beacon& beacon = root.AddChild("beacon").AddComponent<Beacon>();
    Foghorn& foghorn = root.AddChild("foghorn").AddComponent<Foghorn>();
    root.AddChild("quiet").AddComponent<Quiet>();
    root.AddChild("ambiguous").AddComponent<Ambiguous>();
    // If both addresses were equal, an answer without any pointer adjustment would pass unnoticed.
    ASSERT_NE(static_cast<void*>(static_cast<ILoud*>(&beacon)), static_cast<void*>(&beacon));

    // Twice over, so that the second answers come from what the first learnt.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(root.GetComponent<ILoud>(), static_cast<ILoud*>(&siren));
        EXPECT_EQ(root.GetComponent<IBright>(), static_cast<IBright*>(&lamp));
        EXPECT_EQ(beacon.GetComponent<ILoud>(), static_cast<ILoud*>(&beacon));
        EXPECT_EQ(beacon.GetComponent<IBright>(), static_cast<IBright*>(&beacon));
        EXPECT_EQ(foghorn.GetComponent<Siren>(), &foghorn);
        EXPECT_EQ(foghorn.GetComponent<ILoud>(), static_cast<ILoud*>(&foghorn));
        EXPECT_FALSE(foghorn.GetComponent<Beacon>());
        EXPECT_EQ(siren.GetComponent<Foghorn>(), nullptr) << "a base is not its derived class";

        const std::vector<Ref<ILoud>> loud = root.GetComponentsInChildren<ILoud>();
        // Ambiguous is under the root too but is not counted. The assertion also guards the
        // indexing below.
        ASSERT_EQ(loud.size(), 3u);
        EXPECT_EQ(loud[0], static_cast<ILoud*>(&siren));
        EXPECT_EQ(loud[1], static_cast<ILoud*>(&beacon));
        EXPECT_EQ(loud[2], static_cast<ILoud*>(&foghorn));
        EXPECT_EQ(FindComponents<IBright>().size(), 2u);
    }
    // What was found is the object itself, not a neighbour at the wrong distance.
    beacon.volume = 7;
    EXPECT_EQ(beacon.GetComponent<ILoud>()->volume, 7);
}

TEST_F(LookupTest, InactiveObjectsAreLeftOutWithWhatIsUnderThem) {
    SceneObject& root = SceneObject::Create("root");
    SceneObject& off = root.AddChild("off");
    Siren& under = off.AddChild("under").AddComponent<Siren>();
    Siren& on = root.AddChild("on").AddComponent<Siren>();
    // The probe object under it stays active itself, but counts as inactive because of its parent.
    off.SetActive(false);

    EXPECT_EQ(root.GetComponentInChildren<ILoud>(), static_cast<ILoud*>(&on));
    EXPECT_EQ(root.GetComponentInChildren<ILoud>(Inactive::Include), static_cast<ILoud*>(&under));
    EXPECT_EQ(FindComponents<Siren>().size(), 1u);
    EXPECT_EQ(FindComponents<Siren>(Inactive::Include).size(), 2u);
    // An upward search begins at the object itself and finds it even in a switched-off branch.
    EXPECT_EQ(under.GetComponentInParent<Siren>(), &under);
    EXPECT_EQ(under.GetObject().AddChild("leaf").GetComponentInParent<ILoud>(), static_cast<ILoud*>(&under));
}

// Many classes, more than a search's first table holds, each met for the first time after the table has answers.
template <int N>
struct Numbered : Component, Padding, ILoud {};
// Laid out like Numbered but without ILoud, so the search also has to keep answers of "no".
template <int N>
struct Unnumbered : Component, Padding {};

// The comma folds run from left to right, so the loud children are added in the order of N and all
// before the quiet ones.
template <int... N>
void AddMany(SceneObject& root, std::integer_sequence<int, N...>) {
    ((root.AddChild("loud").AddComponent<Numbered<N>>().volume = N), ...);
    (root.AddChild("quiet").AddComponent<Unnumbered<N>>(), ...);
}

TEST_F(LookupTest, AClassFirstMetLateIsAskedAndKept) {
    SceneObject& root = SceneObject::Create("root");
    root.AddComponent<Siren>();
    // Searches once while Siren is the only class present, so the classes added next meet a table
    // already in use.
    EXPECT_EQ(root.GetComponentsInChildren<ILoud>().size(), 1u);

    AddMany(root, std::make_integer_sequence<int, 40>());
    for (int round = 0; round < 2; ++round) {
        const std::vector<Ref<ILoud>> loud = root.GetComponentsInChildren<ILoud>();
        ASSERT_EQ(loud.size(), 41u);
        // Index 0 is the root's own Siren, so the child with volume i sits at i + 1.
        for (int i = 0; i < 40; ++i) EXPECT_EQ(loud[i + 1]->volume, i);
    }
    SceneObject& late = root.AddChild("late");
    Beacon& beacon = late.AddComponent<Beacon>();
    EXPECT_EQ(late.GetComponent<ILoud>(), static_cast<ILoud*>(&beacon));
}

TEST_F(LookupTest, AnAmbiguousBaseIsNotFound) {
    SceneObject& object = SceneObject::Create("horns");
    Ambiguous& horns = object.AddComponent<Ambiguous>();
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(object.GetComponent<ILoud>());
        // Each horn occurs once and can be found. Only their shared base is ambiguous, and asking
        // for it first must not spoil these answers.
        EXPECT_EQ(object.GetComponent<LeftHorn>(), static_cast<LeftHorn*>(&horns));
        EXPECT_EQ(object.GetComponent<RightHorn>(), static_cast<RightHorn*>(&horns));
    }
}

}  // namespace
}  // namespace engine
