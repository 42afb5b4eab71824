#pragma once

#include <string>
#include <vector>

#include "engine/world/component.h"
#include "foundation/scenes/scene_type.h"

namespace game {

struct UnlockSceneEventPair {
    SceneType sceneType = SceneType::Dig;
    /// The second part of the analytics event.
    std::string id2;
};

/// Reports to analytics that a level was unlocked, and that the player has arrived in it.
class LevelUnlockEventHandler : public engine::Component {
public:
    // Authored.
    std::vector<UnlockSceneEventPair> eventPairs;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneUnlock(SceneType sceneType) const;
    void OnLevelUnlockSuccess() const;
    void SendEvent(SceneType sceneType, const std::string& action) const;
};

}  // namespace game
