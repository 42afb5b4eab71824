#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "presentation/effects/effects_container.h"

namespace game {

struct ObjectToggleIdContainerPair {
    std::string id;
    EffectsContainer effectsContainer;
};

/// Several lists of effects, switched by id.
class ObjectToggleIdContainer : public engine::Component {
public:
    // Authored.
    std::vector<ObjectToggleIdContainerPair> pairs;

    /// Switches the first pair with this id, if there is one.
    void SetToggle(std::string_view id, bool state);
};

}  // namespace game
