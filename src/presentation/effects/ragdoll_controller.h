#pragma once

#include <vector>

#include "engine/world/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class CharacterAnimator;

/// Hands a character's pieces from its animator to the simulation, and back.
class RagdollController : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<engine::Rigidbody>> ragdollPieces;
    engine::Ref<CharacterAnimator> animationController;

    /// An authoring aid: every body among the children is a piece.
    void FillRagdollPieces();
    void DeActivateRagdollPieces();
    void ActivateRagdollPieces();
    /// Lets go and knocks one piece away. The colliders stay as they are.
    void ActivateWithForce(engine::Vector3 direction, float power);

private:
    void SetSimulated(bool state);
    void SetColliders(bool state);
};

}  // namespace game
