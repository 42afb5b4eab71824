#pragma once

#include "engine/world/component.h"

namespace game {

/// Keeps a part of the prison's canvas hidden for a level that starts before the first dig tutorial is done.
class PrisonCanvasController : public engine::Component {
public:
    // Authored.
    engine::Ref<engine::SceneObject> digTutorialDoneObject;

private:
    void OnStart() override;
};

}  // namespace game
