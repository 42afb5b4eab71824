#pragma once

#include "presentation/panels/panel_listeners.h"
#include "presentation/ui/panel.h"

// Panels that only hand their buttons' taps, which the scene binds, to a listener.
namespace game {

class LevelFailedPanel : public Panel {
public:
    engine::Ref<ILevelFailedPanel> listener;

    void TryAgainButtonTapped() { listener->LevelFailedPanelTryAgainButtonTapped(*this); }
};

class LevelSucceededPanel : public Panel {
public:
    engine::Ref<ILevelSucceededPanel> listener;

    void ReplayButtonTapped() { listener->LevelSucceededPanelReplayButtonTapped(*this); }
    void NextButtonTapped() { listener->LevelSucceededPanelNextButtonTapped(*this); }
};

class TutorialPanel : public Panel {
public:
    engine::Ref<ITutorialPanel> listener;
};

}  // namespace game
