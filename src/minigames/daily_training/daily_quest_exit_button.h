#pragma once

#include "engine/world/component.h"

namespace engine {
class Button;
}

namespace game {

/// Takes the player off the station in use.
class DailyQuestExitButton : public engine::Component {
public:
    inline static engine::Event<> OnExitClick;

    // Authored.
    engine::Ref<engine::Button> button;

private:
    void OnStart() override;
};

}  // namespace game
