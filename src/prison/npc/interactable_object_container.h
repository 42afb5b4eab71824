#pragma once

#include <vector>

#include "engine/world/component.h"

namespace game {

class PrisonInteractableObject;

enum class InteractableGetType { First, Random };

/// The spots that a task can be done at.
class InteractableObjectContainer : public engine::Component {
public:
    using Spots = std::vector<engine::Ref<PrisonInteractableObject>>;

    // Authored.
    InteractableGetType interactableGetType = InteractableGetType::First;
    /// At least one.
    Spots interactableObjects;

    /// A free spot, or the first one when all are taken.
    engine::Ref<PrisonInteractableObject> GetInteractableObject() const;
    /// The first free one, if any.
    static engine::Ref<PrisonInteractableObject> GetFirstInteractable(const Spots& spots);
};

/// Holds one spot at a time for its object.
class InteractableObjectUser : public engine::Component {
public:
    /// Changes over to the container's pick.
    engine::Ref<PrisonInteractableObject> GetInteractable(const InteractableObjectContainer& container);
    /// False also forgets the spot.
    void SetInteractableTaken(bool state);

private:
    engine::Ref<PrisonInteractableObject> _interactable;
};

}  // namespace game
