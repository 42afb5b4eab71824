/*
 * Clip events arrive by name in OnMessage, which runs the matching method and answers false for a
 * name it does not know. The sender's end event goes to one of two channels, chosen by a flag that
 * the blocker sets on a failed escape and clears once the panel has faded.
 */
#include "presentation/animation/animation_event_sender.h"

#include "foundation/scenes/screen_fader.h"
#include "prison/escape/gravelock_controller.h"

namespace game {

// OnBlocked is static, so its listeners hear of every sender's blocked end.
void AnimationEventSender::InvokeVoidEvent() { disabled ? OnBlocked.Raise() : OnAnimationEnd->Raise(); }

bool AnimationEventSender::OnMessage(std::string_view name, const std::string&) {
    if (name != "InvokeVoidEvent") return false;
    InvokeVoidEvent();
    return true;
}

void AnimationEventBlocker::OnEnable() {
    GravelockController::OnEscapeFailed.Add(this, &AnimationEventBlocker::Disable);
    ScreenFader::OnPanelFaded.Add(this, &AnimationEventBlocker::Enable);
}

void AnimationEventBlocker::OnDisable() {
    GravelockController::OnEscapeFailed.Remove(this, &AnimationEventBlocker::Disable);
    ScreenFader::OnPanelFaded.Remove(this, &AnimationEventBlocker::Enable);
}

bool AnimationEventInvoker::OnMessage(std::string_view name, const std::string&) {
    if (name == "InvokeStartEvent") {
        InvokeStartEvent();
    } else if (name == "InvokeEndEvent") {
        InvokeEndEvent();
    } else {
        return false;
    }
    return true;
}

}  // namespace game
