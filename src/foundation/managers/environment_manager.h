#pragma once

#include <vector>

#include "foundation/core/singleton.h"
#include "presentation/effects/effects_container.h"

namespace game {

class FadeItem;

/// Swaps a level's scenery between the view from above and the view into the mine.
class EnvironmentManager : public KelvoStudio::Singleton<EnvironmentManager> {
public:
    // Authored.
    /// Switched off in the mine view.
    std::vector<engine::Ref<engine::Transform>> fadeItems;
    /// Switched on in the mine view.
    std::vector<engine::Ref<engine::SceneObject>> activeItems;
    std::vector<engine::Ref<FadeItem>> fadeItems2;
    /// Plays in the view from above.
    EffectsContainer effectsContainer;

    /// True gives the mine view.
    void FadePlane(bool state);
};

}  // namespace game
