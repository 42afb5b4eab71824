#pragma once

#include <vector>

#include "foundation/core/singleton.h"

namespace engine {
class UiRect;
}

namespace game {

class IdleStack;

/// A panel that slides in from the right edge and throws away what the player carries.
class TrashUI : public KelvoStudio::Singleton<TrashUI> {
public:
    enum class State { Hidden, Showing };

    // Authored.
    /// In its shown place.
    engine::Ref<engine::UiRect> content;
    float slideDuration = 0.25f;
    std::vector<engine::Ref<IdleStack>> stacksToTrash;
    State state = State::Hidden;

    void Show() { SlideTo(State::Showing); }
    void Hide() { SlideTo(State::Hidden); }
    void TrashClick();

private:
    void OnStart() override;
    void SlideTo(State newState);

    float _shownX = 0;
};

}  // namespace game
