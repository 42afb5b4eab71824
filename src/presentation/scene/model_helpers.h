#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/world/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Tiles the texture of the renderer on its object by the object's scale, so that a stretched floor keeps its pattern.
class MaterialTileRemapper : public engine::Component {
public:
    // Authored.
    engine::Vector2 offset{0};
    float tileMapMultiplier = 1;

private:
    void OnCreate() override;
};

class MeshChanger : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::MeshRenderer> filter;

    void ChangeMesh(engine::MeshPtr mesh);
};

/// Marks the root of a group of mesh changers.
class MeshChangeController : public engine::Component {};

/// Shows one of its models, picked anew each time it is enabled.
class RandomModelSelector : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::SceneObject>> models;

private:
    void OnEnable() override;
};

/// Flips an object whenever a developer toggles the blocks.
class BlockActivityToggler : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> item;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Toggle();
};

/// An authoring aid that aims its object.
class Test : public engine::Component {
public:
    void Test1(const engine::Transform& target);
};

}  // namespace game
