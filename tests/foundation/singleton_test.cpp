/*
 * Exercises a component singleton that is looked up on demand and outlasts scene loads, and a
 * logger that puts a coloured tag before its text. The singleton tests spawn components, step the
 * world or load an empty scene, then ask Instance() what is left. Since Instance() may run before
 * the component's own creation, the order in which components are added decides how long the
 * object lives.
 */
#include "foundation/core/singleton.h"

#include "foundation/core/k_logger.h"
#include "support/world_test.h"

namespace game {
namespace {

struct Warden : KelvoStudio::Singleton<Warden> {};

struct EarlyBird : engine::Component {
    // Added ahead of the Warden, this component looks it up before the Warden's own OnCreate has
    // run.
    void OnCreate() override { Warden::Instance(); }
};

class SingletonTest : public support::WorldTest {
protected:
    SingletonTest() {
        engine::Scenes::Register("Empty", [](engine::Scene&) {});
    }
};

TEST_F(SingletonTest, TheFirstInstanceOutlastsLoadsAndADuplicateDestroysItsObject) {
    const engine::Ref<Warden> first = Spawn<Warden>();
    const engine::Ref<engine::SceneObject> duplicate = Spawn<Warden>().GetObject();
    Step();
    EXPECT_FALSE(duplicate);
    engine::Scenes::LoadNow("Empty");
    EXPECT_TRUE(first);
    EXPECT_EQ(Warden::Instance(), first);
}

TEST_F(SingletonTest, OneFoundBeforeItsCreationIsKeptButDiesWithItsScene) {
    Build("Managers", [](engine::SceneObject& root) {
        root.AddComponent<EarlyBird>();
        root.AddComponent<Warden>();
    });
    Step();
    EXPECT_TRUE(Warden::Instance());
    engine::Scenes::LoadNow("Empty");
    EXPECT_FALSE(Warden::Instance());
    EXPECT_EQ(Logged("Instance Not Found: no Warden is in a loaded scene"), 1);
}

TEST_F(SingletonTest, StopsSearchingOnceTheGameQuits) {
    struct Janitor : KelvoStudio::Singleton<Janitor> {};
    // The flag is cleared during set-up, so the load below destroys the Janitor and leaves
    // Instance() with nothing to return.
    Spawn<Janitor>([](Janitor& janitor) { janitor.dontDestroy = false; });
    GetWorld().Quit();
    engine::Scenes::LoadNow("Empty");
    EXPECT_FALSE(Janitor::Instance());
    EXPECT_EQ(Logged("Instance Not Found"), 0);
}

using KLoggerTest = support::WorldTest;

TEST_F(KLoggerTest, TagsLinesAndRefusesUnknownEventTypes) {
    KLogger::LogError(42);
    KLogger::LogEvent("dig", EventLogType::Attribution);
    KLogger::LogEvent("lost");
    // The default type and the value 4 are both refused, which makes two complaints, and the text
    // itself is not logged.
    KLogger::LogEvent("lost", static_cast<EventLogType>(4));
    KLogger::LogDev("lost");
    EXPECT_EQ(Logged("<color=red><b>[KELVO]</b></color> 42"), 1);
    EXPECT_EQ(Logged("<color=pink><b>[ATTRIBUTION_EVENT]</b></color> <color=white>dig</color>"), 1);
    EXPECT_EQ(Logged("un valid event type"), 2);
    EXPECT_EQ(Logged("lost"), 0);
}

}  // namespace
}  // namespace game
