/*
 * Carries animation events from the logo's parts to one handler. A clip's message arrives by name
 * in OnMessage, which calls the matching method, and Forward hands it to the shared static
 * receiver along with the sender's animator. LogoHandler makes itself that receiver when it
 * starts, so the last one to start hears the events.
 */
#include "firstplay/intro/logo_handler.h"

#include "engine/animation/animator.h"

namespace game {

bool LogoAnimationEvents::OnMessage(std::string_view name, const std::string&) {
    static constexpr std::pair<std::string_view, void (LogoAnimationEvents::*)()> kEvents[] = {
        {"OnLogoFinished", &LogoAnimationEvents::OnLogoFinished},
        {"OnTongueFinished", &LogoAnimationEvents::OnTongueFinished},
        {"OnLipsFinished", &LogoAnimationEvents::OnLipsFinished},
        {"OnSlideHalfWay", &LogoAnimationEvents::OnSlideHalfWay},
    };
    for (const auto& [event, operation] : kEvents) {
        // A name that is not in the table falls through to false, which reports the message as not
        // handled.
        if (event != name) continue;
        (this->*operation)();
        return true;
    }
    return false;
}

void LogoAnimationEvents::Forward(void (ILogoAnimationEvents::*receive)(const LogoAnimationEvent&)) {
    // Events that come before a handler has started are dropped.
    if (events) (*events.*receive)({GetComponent<engine::Animator>()});
}

void LogoHandler::OnStart() {
    LogoAnimationEvents::events = this;
    logoAnimator->SetEnabled(false);
}

void LogoHandler::AnimationEventsSlideHalfWay(const LogoAnimationEvent&) { logoAnimator->SetEnabled(true); }

void LogoHandler::AnimationEventsLogoFinished(const LogoAnimationEvent& animationEvent) {
    // Stops the part that sent the event, which need not be logoAnimator. The finish is reported
    // even if no animator came along.
    if (const auto animator = TryParseAnimationEvent(animationEvent)) animator->SetEnabled(false);
    onIntroFinish.Raise();
}

engine::Ref<engine::Animator> LogoHandler::TryParseAnimationEvent(const LogoAnimationEvent& animationEvent) {
    return animationEvent.objectReferenceParameter.As<engine::Animator>();
}

}  // namespace game
