#pragma once

#include <vector>

#include "presentation/scene/model_helpers.h"

namespace game {

struct PrisonMeshPair {
    engine::MeshPtr playerMesh;
    engine::MeshPtr aiMesh;
};

struct CustomMeshChangeData {
    engine::Quaternion rotation = engine::kIdentity;
};

/// A piece of a cell that looks one way in the player's cell and another in anybody else's.
class PrisonRoomMeshChanger : public MeshChanger {
public:
    // Authored.
    PrisonMeshPair pair;
    /// Each look has a local rotation of its own.
    bool overrideData = false;
    CustomMeshChangeData playerData, aiData;
    /// Moved under `parent` before a change, so that they do not turn with the piece.
    std::vector<engine::Ref<engine::Transform>> setParents;
    engine::Ref<engine::Transform> parent;

    void InitPair(const PrisonMeshPair& prisonMeshPair);
    void GetFilter();
    void ChangeMeshToPlayer(bool state);
};

/// An authoring aid that hands out mesh changers.
class PrisonMeshChangeController : public MeshChangeController {
public:
    // Authored.
    std::vector<PrisonMeshPair> prisonMeshPairs;

    /// Whatever shows a pair's player mesh gets a changer with the first such pair.
    void EditorInit();
    void ClearPrisonRoomMeshChangers();
};

}  // namespace game
