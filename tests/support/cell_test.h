/*
 * Boots the game with a saved record already moved on to a night past the tutorial, then gives a
 * test short ways to reach the player, a cell and the live camera, and to move the player. SetUp
 * swaps the resident builder before Boot, since the record is written while the resident scene is
 * built, ahead of the features that read it. The accessors dereference what the level provides, so
 * call them after SetUp.
 */
#pragma once

#include <fmt/format.h>

#include "digging/level/prison_level_controller.h"
#include "engine/camera/camera_brain.h"
#include "engine/engine.h"
#include "engine/navigation/nav_agent.h"
#include "foundation/saving/persist_manager.h"
#include "presentation/camera/main_camera_controller.h"
#include "prison/player/player_brain.h"
#include "prison/rooms/prison_room.h"
#include "support/boot_test.h"

namespace support {

/// The first prison on a night after the tutorial, with the player locked in his cell.
class CellTest : public BootTest {
protected:
    void SetUp() override {
        SetResident([](engine::Scene& scene) {
            game::PersistData& record = Record().data;
            record.isIntroCutSceneDone = record.isOnboardingDone = record.isDigOnBoardingDone = true;
            record.isKeyShowOnboardingDone = record.isNight = true;
            record.dayCount = 3;
            record.nightTime = 120;
            content::BuildResident(scene);
        });
        Boot();
        RunFor(1);
    }

    static game::PersistManager& Record() { return *game::PersistManager::Instance(); }
    static game::PrisonLevelController& Level() { return *game::PrisonLevelController::Instance(); }
    static game::PlayerBrain& Player() { return *game::LevelReferences::Instance()->playerBrain; }
    // Found by object name, so Cell(2) looks for "Cell2"; an object of that name must stand in the
    // level.
    static game::PrisonRoom& Cell(int id) {
        return *engine::SceneObject::Find(fmt::format("Cell{}", id))->GetComponent<game::PrisonRoom>();
    }
    static std::string LiveCamera() {
        return game::LevelReferences::Instance()->mainCameraController->cameraBrain->LiveCamera()->GetObject().Name();
    }

    /// One frame's step at a stroll, on the mesh or as a body.
    static void Nudge(engine::Vector3 direction) {
        const engine::Vector3 step = direction * 0.05f;
        if (Player().agent->Enabled()) return Player().agent->Move(step);
        Player().GetTransform().SetPosition(Player().GetTransform().Position() + step);
    }

    // Counts steps of 0.05, one a frame, so the way is rounded up: a distance of 0.12 takes three
    // steps, 0.15 in all. The direction should have length 1, as Nudge does not normalise it.
    void Walk(engine::Vector3 direction, float distance) {
        for (float gone = 0; gone < distance; gone += 0.05f) {
            Nudge(direction);
            Step();
        }
    }

    void PutPlayerAt(engine::Vector3 position) {
        Player().GetTransform().SetPosition(position);
        // An enabled agent is warped to the same place as the transform, so that the two agree
        // before the frames run.
        if (Player().agent->Enabled()) Player().WarpAgent(position);
        Step(3);
    }
};

}  // namespace support
