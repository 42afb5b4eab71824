/*
 * Swaps a piece's mesh, and if asked its rotation, between the player's look and the other one.
 * The controller prepares this while authoring, by giving changers to the renderers whose mesh it
 * knows.
 */
#include "prison/rooms/prison_room_mesh_changer.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/render/mesh_renderer.h"

namespace game {

void PrisonRoomMeshChanger::InitPair(const PrisonMeshPair& prisonMeshPair) {
    pair = prisonMeshPair;
    GetFilter();
}

void PrisonRoomMeshChanger::GetFilter() { filter = GetComponent<engine::MeshRenderer>(); }

void PrisonRoomMeshChanger::ChangeMeshToPlayer(bool state) {
    for (const auto& child : setParents) child->SetParent(parent.Get());
    ChangeMesh(state ? pair.playerMesh : pair.aiMesh);
    // Without overrideData the piece keeps whatever rotation it has.
    if (overrideData) GetTransform().SetLocalRotation((state ? playerData : aiData).rotation);
}

void PrisonMeshChangeController::EditorInit() {
    for (const auto& renderer : engine::FindComponents<engine::MeshRenderer>()) {
        // Matches on the player mesh alone, so a renderer that shows the other mesh of a pair is
        // passed over.
        const auto pair = std::ranges::find(prisonMeshPairs, renderer->mesh, &PrisonMeshPair::playerMesh);
        if (pair == prisonMeshPairs.end()) continue;
        engine::Ref<PrisonRoomMeshChanger> changer = renderer->GetComponent<PrisonRoomMeshChanger>();
        // An existing changer is reused and gets the new pair, so a second run adds no duplicates.
        if (!changer) changer = renderer->GetObject().AddComponent<PrisonRoomMeshChanger>();
        changer->InitPair(*pair);
    }
}

void PrisonMeshChangeController::ClearPrisonRoomMeshChangers() {
    for (const auto& changer : engine::FindComponents<PrisonRoomMeshChanger>()) engine::Destroy(*changer);
}

}  // namespace game
