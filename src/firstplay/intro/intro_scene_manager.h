#pragma once

#include <vector>

#include "engine/world/component.h"
#include "foundation/contracts/logger.h"

namespace engine {
class Timeline;
}

namespace game {

class VoidEvent;

/// Plays the prison's opening cut-scene, once for each player, and swaps its actors for the real things afterwards.
class IntroSceneManager : public engine::Component, public ILogger {
public:
    /// True when the cut-scene has just ended; false at the start of a level in which it does not play.
    inline static engine::Event<bool> OnIntroEnd;

    // Authored.
    engine::Ref<engine::Timeline> playableDirector;
    /// Hidden until the cut-scene is over.
    std::vector<engine::Ref<engine::SceneObject>> save;
    /// Destroyed once it is over.
    std::vector<engine::Ref<engine::SceneObject>> garbage;
    /// The cut-scene is still to come.
    engine::Ref<VoidEvent> OnShowPopup;
    engine::Ref<VoidEvent> OnHidePopup;

    void Play();
    void Stop();

    std::string LogString() const override;

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void IntroEnd();
    void UpdateObjects();
};

}  // namespace game
