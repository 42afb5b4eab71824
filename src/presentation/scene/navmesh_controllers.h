#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class NavSurface;
}

namespace game {

/// An authoring aid that switches together everything that is there only to shape the navigation mesh.
class NavmeshSetupController : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::SceneObject>> navmeshModifiers;

    /// Lists every modifier that overrides the area, and then its own first child.
    void GetSceneNavmeshModifiers();
    void ToggleModifiers();

private:
    bool _toggle = false;
};

/// Builds its surfaces again on request.
class NavmeshSurfaceController : public engine::Component {
public:
    inline static engine::Event<> OnObstacleUpdated;

    // Authored.
    std::vector<engine::Ref<engine::NavSurface>> surfaces;

    void FindSurfaces();
    void BuildNavmesh();

private:
    void OnEnable() override { OnObstacleUpdated.Add(this, &NavmeshSurfaceController::BuildNavmesh); }
    void OnDisable() override { OnObstacleUpdated.Remove(this, &NavmeshSurfaceController::BuildNavmesh); }
};

}  // namespace game
