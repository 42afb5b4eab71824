#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace game {

class CharacterBrainBase;
class ResourceContainer;

/// The quest mine's rocks, for workers looking for one to break. It belongs to the mine level: clear `dontDestroy`.
class ResourceContainerManager : public KelvoStudio::Singleton<ResourceContainerManager> {
public:
    /// The nearest enabled rock that the character may claim; empty when every rock is broken or claimed.
    engine::Ref<ResourceContainer> GetContainer(engine::Vector3 position,
                                                engine::Ref<CharacterBrainBase> character) const;
    /// Enabled ones, in order of enabling.
    const std::vector<engine::Ref<ResourceContainer>>& Containers() const { return _resourceContainers; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnActivityChanged(ResourceContainer& container, bool isEnabled);

    std::vector<engine::Ref<ResourceContainer>> _resourceContainers;
};

}  // namespace game
