/*
 * Holds the snapshot searches FindAll and FindFirst against the engine's own FindComponents and
 * FindComponent, which serve as the reference. The fixture builds two small root trees, and the
 * main test applies a list of edits to that one world, comparing both kinds of search after each.
 * The edits build on one another, so their order matters. Two further tests pin down
 * World::TreeChanges and Transform::TreeStamp: what moves them and how far a stamp reaches.
 */
#include "autoplay/world_snapshot.h"
#include "support/world_test.h"

namespace playtest {
namespace {

using engine::Inactive;
using engine::Ref;
using engine::SceneObject;
using engine::Scenes;

// Does not derive from engine::Component, so searching for it tests lookup by an interface that a
// component merely happens to implement.
struct IMarked {
    virtual ~IMarked() = default;
};
struct Mark : engine::Component, IMarked {};
struct Plain : engine::Component {};

class WorldSnapshotTest : public support::WorldTest {
protected:
    WorldSnapshotTest() {
        // Registering stores a builder under a name. Its Mark joins the world when a later case
        // loads the scene.
        Scenes::Register("Beside", [](engine::Scene& scene) { scene.Add("beside").AddComponent<Mark>(); });
        first->AddComponent<Plain>();
        middle->AddComponent<Mark>();
        deep->AddComponent<Mark>();
        deep->AddComponent<Plain>();
        second->AddComponent<Mark>();
        hidden->AddComponent<Plain>();
        // With a Plain on an inactive object, the Skip and Include searches already differ at the
        // first comparison.
        hidden->SetActive(false);
    }

    /// What a search of the copy finds, against a walk of the world itself.
    static void ExpectAsAWalkFinds(const std::string& after) {
        for (const Inactive inactive : {Inactive::Skip, Inactive::Include}) {
            const std::string when = after + (inactive == Inactive::Skip ? ", active only" : ", all");
            // Whole results are compared, not counts, since some of the cases below merely reorder
            // siblings or roots.
            EXPECT_EQ(FindAll<engine::Component>(inactive), engine::FindComponents<engine::Component>(inactive))
                << when;
            EXPECT_EQ(FindAll<IMarked>(inactive), engine::FindComponents<IMarked>(inactive)) << when;
            EXPECT_EQ(FindAll<Mark>(inactive), engine::FindComponents<Mark>(inactive)) << when;
            EXPECT_EQ(FindFirst<Plain>(inactive), engine::FindComponent<Plain>(inactive)) << when;
        }
    }

    // Members are initialised in the order they are declared, so each parent must stay above its
    // children. The constructor body runs afterwards and can use them all.
    Ref<SceneObject> first = SceneObject::Create("first");
    Ref<SceneObject> middle = &first->AddChild("middle");
    Ref<SceneObject> deep = &middle->AddChild("deep");
    Ref<SceneObject> second = SceneObject::Create("second");
    Ref<SceneObject> hidden = &second->AddChild("hidden");
};

TEST_F(WorldSnapshotTest, AfterEachChangeToTheTreeFindsWhatAWalkFinds) {
    const std::pair<std::string, std::function<void()>> changes[] = {
        {"a child made deep down", [&] { deep->AddChild("new").AddComponent<Mark>(); }},
        {"a component added", [&] { middle->AddComponent<Plain>(); }},
        {"a component added under an inactive object", [&] { hidden->AddChild("under").AddComponent<Mark>(); }},
        {"an object switched off", [&] { middle->SetActive(false); }},
        {"an object switched on", [&] { hidden->SetActive(true); }},
        {"an object moved to another root", [&] { deep->GetTransform().SetParent(&second->GetTransform()); }},
        {"an object put first among its siblings", [&] { deep->GetTransform().SetAsFirstSibling(); }},
        {"an object made a root", [&] { hidden->GetTransform().SetParent(nullptr); }},
        {"a root put first", [&] { second->GetTransform().SetAsFirstSibling(); }},
        {"a component destroyed",
         [&] {
             // A frame passes after Destroy before the searches are compared. Deep is still alive
             // here because an earlier case moved it under second, and for the same reason the
             // destruction of middle below does not take it along.
             engine::Destroy(*deep->GetComponent<Plain>());
             Step();
         }},
        {"an object destroyed",
         [&] {
             engine::Destroy(*middle);
             Step();
         }},
        {"a root made", [] { SceneObject::Create("third").AddComponent<Mark>(); }},
        {"a scene loaded beside", [] { Scenes::LoadNow("Beside", engine::LoadMode::Additive); }},
        {"the scene closed",
         [&] {
             // Closes the scene that the case before loaded additively, so these two must keep
             // their order.
             Scenes::Unload("Beside");
             Step();
         }},
        {"a scene loaded alone", [] { Scenes::LoadNow("Beside"); }},
    };
    // Each search is made before each change too, so that a copy kept too long would show.
    ExpectAsAWalkFinds("at first");
    for (const auto& [name, change] : changes) {
        change();
        ExpectAsAWalkFinds(name);
    }
}

TEST_F(WorldSnapshotTest, EnablingAComponentIsNoChangeToTheTree) {
    Plain& plain = *first->GetComponent<Plain>();
    const uint64_t changes = engine::World::TreeChanges();
    const uint64_t stamp = first->GetTransform().TreeStamp();
    // A search returns disabled components too, so a copy taken earlier stays right and neither
    // counter has to move.
    plain.SetEnabled(false);
    EXPECT_EQ(engine::World::TreeChanges(), changes);
    EXPECT_EQ(first->GetTransform().TreeStamp(), stamp);
    EXPECT_EQ(FindFirst<Plain>(), &plain) << "a search finds it disabled as well";
}

TEST_F(WorldSnapshotTest, AChangeStampsItsOwnTreeAlone) {
    const uint64_t firstStamp = first->GetTransform().TreeStamp();
    const uint64_t secondStamp = second->GetTransform().TreeStamp();
    deep->SetActive(false);
    // A change deep down raises the stamp of the whole tree: first and middle share the new value,
    // while second keeps its old one. How much the stamp grows is left open.
    EXPECT_GT(first->GetTransform().TreeStamp(), firstStamp);
    EXPECT_EQ(middle->GetTransform().TreeStamp(), first->GetTransform().TreeStamp());
    EXPECT_EQ(second->GetTransform().TreeStamp(), secondStamp);
}

}  // namespace
}  // namespace playtest
