/*
 * Builds a cut-down dig level out of the game's own content functions and drives its player from
 * test code. The constructor hands the scene builder to the level registry and then boots, so a
 * test body starts with the live level and reaches its objects through lookups. A digging test
 * first lays blocks, which also regrows the ladders beside them, then puts the player into mining
 * mode, and then taps or steers until a condition holds or time runs out.
 */
#pragma once

#include "content/flags.h"
#include "content/layers.h"
#include "content/scenes/dig.h"
#include "content/scenes/dig/dig_player.h"
#include "content/scenes/dig/ladders.h"
#include "digging/blocks/block.h"
#include "digging/ladders/ladder_checker.h"
#include "digging/ladders/ladder_controller.h"
#include "digging/level/prison_level_controller.h"
#include "digging/mining/mine_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/fracture.h"
#include "engine/render/mesh_renderer.h"
#include "foundation/saving/persist_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/states/game_state_invoker.h"
#include "presentation/camera/camera_manager.h"
#include "presentation/camera/look_detection.h"
#include "presentation/camera/main_camera_controller.h"
#include "prison/player/player_brain.h"
#include "support/boot_test.h"

namespace support {

/// The shipped player and ladders in the first prison's bare scenery, seen from the front. It has no cells, clock or
/// blocks of its own: a test lays the blocks that it needs and switches the player to digging itself.
class MineTest : public BootTest {
protected:
    static constexpr float kZ = content::plan::kDigZ;
    static constexpr float kFloor = content::plan::kTunnelFloorY;

    MineTest() {
        // Registration has to precede Boot, or a dig level loaded during the boot would not be
        // built by Furnish.
        content::RegisterLevel(game::SceneType::Dig, Furnish);
        Boot();
    }

    // Looked up afresh on each call rather than kept, so the reference follows the current level.
    // It needs a booted level whose references name a player.
    static game::PlayerBrain& Player() { return *game::LevelReferences::Instance()->playerBrain; }
    static game::MineController& Digger() { return *Player().mineController; }
    static engine::Vector3 Feet() { return Player().GetTransform().Position(); }
    static game::GameSettings& Settings() { return *game::GameSettings::Current(); }
    static game::LadderController& Ladder(int cell) {
        // The number is a position in the list that FindComponents returns, so it matches a cell
        // just as long as the ladders are listed in the order of the cells.
        return *engine::FindComponents<game::LadderController>().at(cell);
    }

    static void SetFlag(std::string_view id, bool state) {
        content::flags::AddInvoker(engine::SceneObject::Create("Flag"), id).SetActiveState(state);
    }

    /// A block that shows nothing of its damage.
    game::Block& AddBlock(engine::Vector3 center, engine::Vector3 size, int health, int priority = 0) {
        return Spawn<game::Block>([&](game::Block& block) {
            engine::SceneObject& object = block.GetObject();
            object.GetTransform().SetPosition(center);
            block.filter = object.AddComponent<engine::MeshRenderer>();
            block.filter->mesh = engine::MakeBoxMesh(size);
            // The increment comes first, so the first block has id 1 and its data asset is named
            // Kind1. Every block gets its own asset, and the health set below therefore belongs to
            // that block alone.
            block.InitEditor(++_lastId);
            block.data = engine::Assets::Create<game::BlockData>("Kind" + std::to_string(_lastId));
            block.data->customVisualize = block.optimized = true;
            block.data->defaultHealth.health = health;
            block.priority = priority;
            block.InitSelect(false);
        });
    }

    /// Lays an area's blocks as the floor plan has them, and has the ladders grow anew among them.
    std::vector<engine::Ref<game::Block>> LayArea(int area, int health) {
        std::vector<engine::Ref<game::Block>> blocks;
        for (const content::plan::BlockSlot& slot : content::plan::BlockSlots(area)) {
            // The size is read before the new block is added, so priorities fall in laying order:
            // 100 for the first, 99 for the second, and below zero from the 102nd on.
            blocks.emplace_back(AddBlock(slot.center, slot.size, health, 100 - static_cast<int>(blocks.size())));
        }
        // The override is set for area 0 alone, while the snap point is set in every area. Both
        // lines need the plan to give the area at least one slot, as front() on an empty vector is
        // undefined.
        blocks.front()->snapOverriden = area == 0;
        blocks.front()->snapPoint = blocks.front()->GetTransform();
        // An area lies between two ladders, so both are reset: area 0 touches ladders 0 and 1. The
        // blocks must be in place by now, and the second that follows gives the ladders time to
        // grow.
        Ladder(area).Reset();
        Ladder(area + 1).Reset();
        RunFor(1);
        return blocks;
    }

    /// As a cell does when the player steps on its mine.
    void StartDiggingAt(engine::Vector3 feet) {
        Player().EnableMining(true, false);
        Player().SetRoom(game::RoomPartType::Mine);
        // Physics can no longer shift the player in depth, so the z of the given feet is the one
        // he keeps; kZ is the plan's digging depth.
        Player().SetRigidbodyConstraints(engine::BodyConstraints::FreezePositionZ);
        Player().GetTransform().SetPosition(feet);
        Step(5);
    }

    /// Taps in every frame, as a finger held on the dig button does.
    [[nodiscard]] bool DigUntil(const std::function<bool()>& done, float seconds = 10) {
        // The condition is tested before the tap, so no click follows once it holds. The comma
        // expression taps and then yields false, which keeps the run going.
        return RunUntil([&] { return done() || (Digger().OnClick(), false); }, seconds);
    }

    [[nodiscard]] bool SteerUntil(engine::Vector2 axes, const std::function<bool()>& done, float seconds = 10) {
        // A refused stick skips the wait and gives false. The stick is let go on either path, so
        // it cannot leak into the next action.
        const bool held = HoldStick(axes) && RunUntil(done, seconds);
        ReleaseStick();
        return held;
    }

    void Steer(engine::Vector2 axes, float seconds) {
        // A refused stick is reported but does not end the helper, so the time still passes and
        // the release still happens.
        EXPECT_TRUE(HoldStick(axes));
        RunFor(seconds);
        ReleaseStick();
    }

private:
    /// Answers for the level, and starts nothing.
    class IdleLevelController : public game::PrisonLevelController {
        void RegisterInstance() override { Singleton::RegisterInstance(); }
    };

    static void AddFrontCamera(content::Level& level) {
        engine::SceneObject& eye = level.scene.Add("MainCamera", content::plan::kMineView.Offset());
        eye.GetTransform().SetEulerAngles(content::plan::kMineView.Angles());
        auto& manager = content::AddLevelManager<game::CameraManager>(level.scene, "CameraManager");
        manager.mainCam = eye.AddComponent<engine::Camera>();
        manager.mainCam->lens = content::plan::kMineView.lens;
        manager.mainCam->orthographic = true;
        manager.cameraFollower = manager.GetTransform();
        manager.directionData = engine::Assets::Create<game::DirectionData>("FrontView");
        manager.directionData->group = {{game::LookDirection::Up, {180}},
                                        {game::LookDirection::Right, {270}},
                                        {game::LookDirection::Down, {180}},
                                        {game::LookDirection::Left, {90}}};

        auto& controller = eye.AddChild("Controller").AddComponent<game::MainCameraController>();
        controller.mainCamera = manager.mainCam;
        // Switched off once it is wired: the level's references still lead to a controller, while
        // the camera keeps the place and angles set above.
        controller.GetObject().SetActive(false);
        level.references.mainCameraController = controller;
    }

    static void Furnish(content::Level& level) {
        content::DigLevel dig{level};
        dig.layout = content::LoadPrisonLayout("dig");
        dig.scenery = content::AddPrisonScenery(dig.scene.Add("Prison"), dig.layout);
        for (const auto& cell : dig.scenery.cells) {
            // Not every cell has a plug, hence the check. The plugs that exist are hidden, not
            // destroyed.
            if (cell.plug) cell.plug->GetObject().SetActive(false);
        }
        AddFrontCamera(dig);
        content::AddDigPlayer(dig);
        dig.scene.Add("Level").AddComponent<IdleLevelController>().SetEnabled(false);
        content::AddLadders(dig);
    }

    int _lastId = 0;
};

}  // namespace support
