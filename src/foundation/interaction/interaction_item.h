#pragma once

#include <string>

#include "engine/world/component.h"

namespace game {

/// Something that a handler with its id can use when it is in reach. It sits on its collider's own object.
class InteractionItem : public engine::Component {
public:
    engine::Event<InteractionItem&> onInteractionEnabled;

    // Authored.
    std::string id;

    const std::string& ID() const { return id; }

    /// True while it may not be used, as when it is still in the air.
    bool InteractDisabled() const { return _interactDisabled; }
    void SetInteractDisabled(bool disabled) {
        if (std::exchange(_interactDisabled, disabled) && !disabled) onInteractionEnabled.Raise(*this);
    }

private:
    bool _interactDisabled = false;
};

}  // namespace game
