/*
 * Keeps a spot's users in arrival order, so that the first may act while later ones wait, and
 * gives an unprepared spot its two child points.
 */
#include "prison/npc/prison_interactable_object.h"

#include <algorithm>

#include "engine/engine.h"

namespace game {

void PrisonInteractableObject::SetTaken(engine::Ref<engine::SceneObject> user) {
    if (std::ranges::find(users, user) == users.end()) users.push_back(user);
}

void PrisonInteractableObject::SetUnTaken(engine::Ref<engine::SceneObject> user) { std::erase(users, user); }

bool PrisonInteractableObject::IsMultipleActionBlocked(engine::Ref<engine::SceneObject> user) const {
    // With users A then B, B is blocked and A is not; once A is erased, B is in front. An empty
    // list blocks nobody.
    return IsTaken() && users.front() != user;
}

void PrisonInteractableObject::Setup() {
    if (navmeshPoint) return;
    navmeshPoint = CreatePoint("navmeshPoint");
    snapPoint = CreatePoint("snapPoint");
}

engine::Transform& PrisonInteractableObject::CreatePoint(std::string objectName) {
    return GetObject().AddChild(std::move(objectName)).GetTransform();
}

}  // namespace game
