#pragma once

#include "content/characters/body.h"
#include "content/templates/feedback.h"
#include "engine/audio/audio.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "foundation/levels/level_references.h"
#include "idle/characters/character_animator.h"
#include "presentation/camera/main_camera_controller.h"
#include "presentation/effects/punch_effect_pooler.h"
#include "support/storage_test.h"

namespace support {

/// A game with the shipped layers, sounds and particles, in which people can be built as the game builds them.
class PeopleTest : public StorageTest {
protected:
    PeopleTest() {
        engine::Destroy(game::SoundManager::Instance()->GetObject());
        Step();
        Build("Feedback", [](engine::SceneObject& root) {
            content::AddSoundManager(root);
            content::AddParticleManager(root);
            root.AddComponent<game::PunchEffectPooler>();
        });
        // Only there to be looked up: bubbles turn to the level's camera.
        Spawn<game::LevelReferences>([](game::LevelReferences& level) {
            level.SetEnabled(false);
            level.mainCameraController =
                engine::SceneObject::Create("Eye", false).AddComponent<game::MainCameraController>();
        });
        engine::Audio::OnStarted().Add([this](const auto& sound) { heard.push_back(sound.clip); });
    }

    /// The names of the sounds that have started.
    std::vector<std::string> heard;

    /// Walkable ground, 20 wide and deep, about the origin.
    void AddFloor() {
        Build("Floor", [](engine::SceneObject& root) {
            root.AddChild("Slab", {0, -0.5f, 0}).AddComponent<engine::BoxCollider>().SetSize({20, 1, 20});
            root.AddComponent<engine::NavSurface>().layers = content::layers::WalkableGeometry();
        });
    }

    content::CharacterModel SpawnModel(const std::function<void(const content::CharacterModel&)>& outfit = {}) {
        engine::SceneObject& object = engine::SceneObject::Create("Model", false);
        const content::CharacterModel model = content::AddCharacterModel(object, content::InmateLook(0));
        if (outfit) outfit(model);
        object.SetActive(true);
        return model;
    }

    static engine::Transform& Point(engine::Vector3 position, float yaw = 0) {
        engine::Transform& point = engine::SceneObject::Create("Point").GetTransform();
        point.SetPositionAndRotation(position, engine::Euler({0, yaw, 0}));
        return point;
    }
};

}  // namespace support
