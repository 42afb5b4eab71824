#include "presentation/ui/automatic_panel_handler.h"

#include <utility>

#include "engine/world/scene_object.h"
#include "presentation/ui/toggleable_panel.h"

namespace game {

void AutomaticPanelHandler::ShowAndHide(float duration) {
    if (panel->IsShowing() || _hasActionOnQueue || !GetObject().ActiveInHierarchy() || panel->IsPanelActive()) return;
    _showing = StartRoutine(ShowFor(duration));
}

engine::Routine AutomaticPanelHandler::ShowFor(float duration) {
    panel->Show();
    _hasActionOnQueue = true;
    co_await engine::Seconds(duration);
    panel->Hide();
    _hasActionOnQueue = false;
}

void AutomaticPanelHandler::OnDisable() {
    if (!std::exchange(_hasActionOnQueue, false)) return;

    // The wait dies with the object, and a hint left up would refuse every later request.
    StopRoutine(_showing);
    if (panel) panel->SetActivity(false, false);
}

}  // namespace game
