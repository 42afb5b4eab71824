#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace game {

/// An object that belongs to one level.
struct LevelBasedObjectContainer {
    SceneType sceneType = SceneType::Dig;
    engine::Ref<engine::SceneObject> item;

    void SetItem(bool state) const;
    /// Whether its level is unlocked.
    bool IsActive() const;
};

/// Shows, of several objects, the one that belongs to the first unlocked level of its list, so that a model's plain
/// look can follow the player's progress. A list that starts with the later levels shows the furthest one reached.
class DefaultSkinHandler : public engine::Component {
public:
    // Authored.
    std::vector<LevelBasedObjectContainer> containers;

private:
    void OnStart() override;
};

}  // namespace game
