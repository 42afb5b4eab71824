#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "presentation/animation/behaviour_animation_type.h"

namespace engine {
class Animator;
}

namespace game {

/// A spot where characters act: a bench, a bunk, a wall to lean on.
class PrisonInteractableObject : public engine::Component {
public:
    // Authored.
    BehaviourAnimationType type = BehaviourAnimationType::Idle1;
    /// Where a character walks to.
    engine::Ref<engine::Transform> navmeshPoint;
    /// Where it settles; without one it acts where it stands.
    engine::Ref<engine::Transform> snapPoint;
    /// Left out of the level's searches.
    bool isDisabled = false;
    /// Not on the level's list at all: only containers and cells hand it out.
    bool isEnvironment = false;

    /// In order of registration.
    std::vector<engine::Ref<engine::SceneObject>> users;

    bool IsTaken() const { return !users.empty(); }
    void SetTaken(engine::Ref<engine::SceneObject> user);
    void SetUnTaken(engine::Ref<engine::SceneObject> user);
    /// Whether somebody else came first.
    bool IsMultipleActionBlocked(engine::Ref<engine::SceneObject> user) const;

    /// An authoring aid: gives a spot without points both, at its origin.
    void Setup();
    engine::Transform& CreatePoint(std::string objectName);
};

/// A spot inside a cell.
class PrisonRoomInteractableObject : public PrisonInteractableObject {};

/// A spot with moving props of its own.
class MultipleTaskInteractableObject : public PrisonInteractableObject {
public:
    // Authored.
    std::vector<engine::Ref<engine::Animator>> animations;
};

}  // namespace game
