#pragma once

#include "engine/world/component.h"
#include "foundation/events/event_channel.h"

namespace game {

/// Signals the end of an animation on a channel, unless it is blocked.
class AnimationEventSender : public engine::Component {
public:
    /// The animation ended while its sender was disabled.
    inline static engine::Event<> OnBlocked;

    // Authored.
    bool disabled = false;
    engine::Ref<VoidEvent> OnAnimationEnd;

    /// A clip event.
    void InvokeVoidEvent();

private:
    bool OnMessage(std::string_view name, const std::string& argument) override;
};

/// Blocks a sender from a failed escape until the screen has faded.
class AnimationEventBlocker : public engine::Component {
public:
    // Authored.
    engine::Ref<AnimationEventSender> animationEventSender;

    void Enable() { animationEventSender->disabled = false; }
    void Disable() { animationEventSender->disabled = true; }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Hands a clip's start and end events to whatever the scene has wired to them.
class AnimationEventInvoker : public engine::Component {
public:
    engine::Event<> OnAnimationStart;
    engine::Event<> OnAnimationEnd;

    // Clip events.
    void InvokeStartEvent() { OnAnimationStart.Raise(); }
    void InvokeEndEvent() { OnAnimationEnd.Raise(); }

private:
    bool OnMessage(std::string_view name, const std::string& argument) override;
};

}  // namespace game
