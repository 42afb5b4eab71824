#pragma once

#include "engine/world/component.h"

namespace engine {
class Animator;
}

namespace game {

/// One event of the logo's clips.
struct LogoAnimationEvent {
    /// The animator of the part that sent it.
    engine::Ref<engine::Object> objectReferenceParameter;
};

class ILogoAnimationEvents {
public:
    virtual ~ILogoAnimationEvents() = default;

    virtual void AnimationEventsLogoFinished(const LogoAnimationEvent& animationEvent) = 0;
    virtual void AnimationEventsTongueFinished(const LogoAnimationEvent& animationEvent) = 0;
    virtual void AnimationEventsLipsFinished(const LogoAnimationEvent& animationEvent) = 0;
    virtual void AnimationEventsSlideHalfWay(const LogoAnimationEvent& animationEvent) = 0;
};

/// Sits on each animated part of the logo, and passes its clip's events to the one receiver.
class LogoAnimationEvents : public engine::Component {
public:
    inline static engine::Ref<ILogoAnimationEvents> events;

    void OnLogoFinished() { Forward(&ILogoAnimationEvents::AnimationEventsLogoFinished); }
    void OnTongueFinished() { Forward(&ILogoAnimationEvents::AnimationEventsTongueFinished); }
    void OnLipsFinished() { Forward(&ILogoAnimationEvents::AnimationEventsLipsFinished); }
    void OnSlideHalfWay() { Forward(&ILogoAnimationEvents::AnimationEventsSlideHalfWay); }

private:
    bool OnMessage(std::string_view name, const std::string&) override;
    void Forward(void (ILogoAnimationEvents::*receive)(const LogoAnimationEvent&));
};

/// Starts the logo's own animation halfway through its slide, and reports when it is over.
class LogoHandler : public engine::Component, public ILogoAnimationEvents {
public:
    engine::Event<> onIntroFinish;

    // Authored.
    engine::Ref<engine::Animator> logoAnimator;

    void AnimationEventsLogoFinished(const LogoAnimationEvent& animationEvent) override;
    void AnimationEventsTongueFinished(const LogoAnimationEvent&) override {}
    void AnimationEventsLipsFinished(const LogoAnimationEvent&) override {}
    void AnimationEventsSlideHalfWay(const LogoAnimationEvent&) override;

    /// Empty when the event carries no animator.
    static engine::Ref<engine::Animator> TryParseAnimationEvent(const LogoAnimationEvent& animationEvent);

private:
    void OnStart() override;
};

}  // namespace game
