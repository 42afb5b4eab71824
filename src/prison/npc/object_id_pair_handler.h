#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"

namespace game {

/// A piece of equipment that is shown while its id is asked for.
class IdObjectPair : public engine::Component {
public:
    // Authored.
    std::string id;
    engine::Ref<engine::SceneObject> go;
    /// Pops in and out.
    bool animated = false;

    void TrySetActive(const std::vector<std::string>& targetIds);

private:
    void Animate();

    engine::Vector3 _scale = engine::kOne;
    bool _dataLoaded = false;
    bool _state = false;
};

/// All the equipment of a look.
class ObjectIdPairHandler : public engine::Component {
public:
    // Authored.
    std::vector<engine::Ref<IdObjectPair>> pairs;

    /// Shows these and hides the rest.
    void EquipItems(const std::vector<std::string>& items);
};

}  // namespace game
