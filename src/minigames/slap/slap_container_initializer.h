#pragma once

#include <string>

#include "engine/world/component.h"

namespace engine {
class Template;
}

namespace game {

class SlapFightHandler;

/// Builds the ring's arena from its template, and builds it again for every new match without a level load.
class SlapContainerInitializer : public engine::Component {
public:
    /// A new match in a rebuilt arena. The reset listeners of the controls, panels and rewards hear it too.
    inline static engine::Event<> OnResetCalled;

    // Authored.
    /// The arena in play: at first the one placed in the level.
    engine::Ref<SlapFightHandler> fightHandler;
    engine::Ref<engine::Template> arenaTemplate;

    /// Asks for a new match; the initializer rebuilds the arena once per request.
    static void InvokeResetCalled() { OnResetCalled.Raise(); }

    /// Destroys the arena with its fighters and puts a fresh copy in its place. The copy's fight starts next frame.
    void ResetContainer();
    /// Any claim of energy in the ring starts a new match.
    void OnEnergyClaimed(const std::string& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
};

}  // namespace game
