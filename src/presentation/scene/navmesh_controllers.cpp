/*
 * Gathers the scene's navigation modifiers and surfaces into lists, then switches or rebuilds
 * whatever is listed. The lists are not refreshed on their own, so gather again after the scene
 * changes.
 */
#include "presentation/scene/navmesh_controllers.h"

#include "engine/engine.h"
#include "engine/navigation/nav_surface.h"

namespace game {

void NavmeshSetupController::GetSceneNavmeshModifiers() {
    navmeshModifiers.clear();
    // Inactive ones count too, or gathering again after a toggle had switched them off would lose
    // them.
    for (const auto& modifier : engine::FindComponents<engine::NavModifier>(engine::Inactive::Include)) {
        if (modifier->overrideArea) navmeshModifiers.emplace_back(modifier->GetObject());
    }
    // Needs at least one child on this object.
    navmeshModifiers.emplace_back(GetTransform().Child(0).GetObject());
}

void NavmeshSetupController::ToggleModifiers() {
    // Starts false, so the first call switches everything on, whatever state each object was in.
    _toggle = !_toggle;
    for (const engine::Ref<engine::SceneObject>& modifier : navmeshModifiers) modifier->SetActive(_toggle);
}

void NavmeshSurfaceController::FindSurfaces() { surfaces = engine::FindComponents<engine::NavSurface>(); }

void NavmeshSurfaceController::BuildNavmesh() {
    for (const engine::Ref<engine::NavSurface>& surface : surfaces) surface->BuildNavmesh();
}

}  // namespace game
