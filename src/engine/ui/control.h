#pragma once

#include "engine/ui/pointer.h"

namespace engine {

/// Something that the player operates. One that is not interactable still takes the touch, and does nothing with it.
class Control : public UiComponent, public PointerHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Active, enabled, interactable, and in no canvas group that is not.
    bool IsUsable() const;

private:
    bool _interactable = true;
};

}  // namespace engine
