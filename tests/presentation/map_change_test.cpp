/*
 * Boots the game on bare levels and checks which way between prison and laundry is open, where it
 * leads, where the player arrives and how a lasting billboard follows the camera. Every registered
 * level gets the same furniture, with its player and camera entered in the level references that
 * the game and the test helpers read. A quest is written to the save first and then announced by
 * an event, which opens or closes the ways. A level change replaces the spawner and the player,
 * while the spawner's static fields live on.
 */
#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/level.h"
#include "content/templates/zones.h"
#include "engine/camera/camera_brain.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "foundation/levels/level_unlocker.h"
#include "foundation/saving/persist_manager.h"
#include "idle/characters/character.h"
#include "presentation/camera/face_target.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/levels/map_change_point.h"
#include "presentation/levels/player_spawn_point_controller.h"
#include "quests/core/quest_controller.h"
#include "quests/core/quest_item.h"
#include "support/boot_test.h"

namespace {

using namespace game;
using support::IsAt;

/// A floor with a way to the laundry at x = 5 and one to the prison at x = -5.
void Furnish(content::Level& level) {
    // One unit thick and centred at -0.5, so its top lies at 0, where the player and the ways
    // stand.
    engine::SceneObject& floor = level.scene.Add("Floor", {0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({30, 1, 30});
    floor.AddComponent<engine::NavSurface>();

    engine::SceneObject& player = level.scene.Add("Player");
    player.SetLayer(content::layers::kPlayer);
    player.AddComponent<engine::SphereCollider>();
    player.AddComponent<engine::Rigidbody>().isKinematic = true;
    player.AddComponent<Character>().SetCharacterInputStop(true);
    level.references.playerAgent = player.AddComponent<engine::NavAgent>();

    auto& eye = level.scene.Add("Eye").AddComponent<MainCameraController>();
    eye.mainCamera = eye.GetObject().AddComponent<engine::Camera>();
    eye.cameraBrain = eye.GetObject().AddComponent<engine::CameraBrain>();
    // The prison camera looks the opposite way from the laundry's, so that a billboard still
    // following the old camera would be noticed.
    eye.GetTransform().SetEulerAngles({0, level.type == SceneType::Dig ? 90 : 270, 0});
    level.references.mainCameraController = eye;

    auto& spawner = level.scene.Add("Spawner").AddComponent<PlayerSpawnPointController>();
    spawner.SetEnabled(false);
    spawner.levelUnlockedPoint = level.scene.Add("Start", {0, 0, 7}).GetTransform();
    // The order matters: Offered and the tests take index 0 as the way to the laundry and index 1
    // as the way to the prison.
    for (const auto& [to, x] : {std::pair{SceneType::Laundry, 5}, {SceneType::Dig, -5}}) {
        spawner.mapChangePoints.emplace_back(
            content::AddMapChangePoint(level.scene.Add("Way", {x, 0, 0}), to, "door", {QuestType::WashClothes}));
    }
    // Both ways name the same quest. This mark reverses the second one, which is open whenever
    // that quest is not running.
    spawner.mapChangePoints[1]->isQuestArea = true;
}

class MapChangeTest : public support::BootTest {
protected:
    // The levels must be registered before Boot, which already loads the first of them.
    void SetUp() override {
        UseBareScenes();
        for (const SceneType type : {SceneType::Dig, SceneType::Dig2, SceneType::Laundry})
            content::RegisterLevel(type, Furnish);
        Boot();
    }

    // Looked up on each call, because a level change brings a new spawner. Don't keep the
    // reference across a load.
    static PlayerSpawnPointController& Spawner() { return *engine::FindComponent<PlayerSpawnPointController>(); }
    static engine::NavAgent& Player() { return *LevelReferences::Instance()->playerAgent; }
    static std::pair<bool, bool> Offered() {
        return {Spawner().mapChangePoints[0]->trigger->Enabled(), Spawner().mapChangePoints[1]->trigger->Enabled()};
    }

    // Always writes to the same key, so a new quest replaces the one before. The returned copy
    // goes into the event, which keeps save and event in agreement.
    static QuestData SetQuest(QuestType type, bool isComplete) {
        return PersistManager::Instance()->Questdata()["today"] = QuestData(type, 0, 0, 3, isComplete, 0);
    }
};

TEST_F(MapChangeTest, TheWayInIsOfferedDuringItsQuestAndTheWayOutOtherwise) {
    EXPECT_EQ(Offered(), std::pair(false, true));
    // Puts the player on the way to the laundry while it is closed: two seconds later the level is
    // still the prison.
    Player().Warp({5, 0, 0});
    RunFor(2);
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Dig);

    // The player still stands at x = 5, so opening the way is enough to take them through without
    // another move.
    QuestController::onQuestSelected.Raise(SetQuest(QuestType::WashClothes, false));
    EXPECT_EQ(Offered(), std::pair(true, false));
    RunFor(2);
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Laundry);

    QuestController::onQuestSkipped.Raise(SetQuest(QuestType::Mop, false), "free");
    EXPECT_EQ(Offered(), std::pair(false, true));
    // Opens the way in again first, so that the check after the completion shows a real change.
    QuestController::onQuestSelected.Raise(SetQuest(QuestType::WashClothes, false));
    QuestItem::onQuestCompleted.Raise(SetQuest(QuestType::WashClothes, true));
    EXPECT_EQ(Offered(), std::pair(false, true));

    // The way back leads to the prison that the player has reached.
    Loader().levelUnlocker->unlockedLevels.push_back(SceneType::Dig2);
    Player().Warp({-5, 0, 0});
    RunFor(2);
    EXPECT_EQ(SceneLoader::CurrentSceneType(), SceneType::Dig2);
}

TEST_F(MapChangeTest, ASavedPlaceComesBeforeAFreshUnlockAndThatBeforeTheWayBack) {
    PlayerSpawnPointController::lastPosition = {1, 0, 2};
    // Both flags are set at once, and each is used up by one arrival. Three identical calls
    // therefore give the saved place, then the unlock point at z = 7, then the way at x = 5.
    PlayerSpawnPointController::useLastPosition = PlayerSpawnPointController::levelUnlockedPositionSet = true;
    const auto arrivalFrom = [](SceneType level) {
        Spawner().SetPlayerSpawnPosition(level);
        return Player().GetTransform().Position();
    };
    EXPECT_THAT(arrivalFrom(SceneType::Laundry), IsAt(1, 0, 2, 0.1f));
    EXPECT_THAT(arrivalFrom(SceneType::Laundry), IsAt(0, 0, 7, 0.1f));
    EXPECT_THAT(arrivalFrom(SceneType::Laundry), IsAt(5, 0, 0, 0.1f));
    // No way here leads to the gym, and the player ends at x = 5, where the arrival before left
    // them. Coming from a quest scene leads to the way at x = -5.
    EXPECT_THAT(arrivalFrom(SceneType::Gym), IsAt(5, 0, 0, 0.1f));
    EXPECT_THAT(arrivalFrom(SceneType::Quest), IsAt(-5, 0, 0, 0.1f));
}

TEST_F(MapChangeTest, ALastingBillboardFacesEachLevelsCamera) {
    auto& sign = Spawn<ImprovedFaceTarget>([](ImprovedFaceTarget& billboard) {
        // The sign is carried into the next level while the camera it faced is replaced. It has to
        // turn to the new one once that level is ready: from (1, 0, 0) at a camera yaw of 90 to
        // (-1, 0, 0) at 270.
        billboard.GetObject().SurviveLoads();
        billboard.target = billboard.GetTransform();
        billboard.listener = content::flags::AddListener(billboard.GetObject(), {content::flags::Held("level_ready")});
    });
    Step(2);
    EXPECT_THAT(sign.target->Forward(), IsAt(1, 0, 0));
    GoTo(SceneType::Laundry);
    EXPECT_THAT(sign.target->Forward(), IsAt(-1, 0, 0));
}

}  // namespace
