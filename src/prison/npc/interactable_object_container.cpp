/*
 * Chooses a spot for a task and keeps track of who holds it: the container prefers a free one, and
 * the user gives up its old spot as it takes the new.
 */
#include "prison/npc/interactable_object_container.h"

#include <stdexcept>

#include "engine/world/scene_object.h"
#include "foundation/extensions/list_extensions.h"
#include "prison/npc/prison_interactable_object.h"

namespace game {

engine::Ref<PrisonInteractableObject> InteractableObjectContainer::GetInteractableObject() const {
    // A copy, so that shuffling leaves the authored order alone; the fallback below relies on it.
    Spots spots = interactableObjects;
    if (interactableGetType == InteractableGetType::Random) {
        KelvoStudio::ListExtensions::Shuffle(spots);
    } else if (interactableGetType != InteractableGetType::First) {
        throw std::out_of_range("The container has no known way to pick a spot.");
    }
    const auto free = GetFirstInteractable(spots);
    // When all are taken, the first authored spot is shared. An empty list makes `at` throw.
    return free ? free : interactableObjects.at(0);
}

engine::Ref<PrisonInteractableObject> InteractableObjectContainer::GetFirstInteractable(const Spots& spots) {
    const auto free = std::ranges::find_if(spots, [](const auto& spot) { return !spot->IsTaken(); });
    return free == spots.end() ? nullptr : *free;
}

engine::Ref<PrisonInteractableObject> InteractableObjectUser::GetInteractable(
    const InteractableObjectContainer& container) {
    // Picked while the old spot is still held, so that he moves on whenever another is free.
    const auto next = container.GetInteractableObject();
    // If the pick is the spot already held, as when it is the only one, it is released and taken
    // again.
    SetInteractableTaken(false);
    _interactable = next;
    SetInteractableTaken(true);
    return next;
}

void InteractableObjectUser::SetInteractableTaken(bool state) {
    if (!_interactable) return;
    if (state) return _interactable->SetTaken(GetObject());
    // Forgotten as it is released, so a second call with false does nothing.
    std::exchange(_interactable, nullptr)->SetUnTaken(GetObject());
}

}  // namespace game
