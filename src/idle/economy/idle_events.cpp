/*
 * Raises events through overloads that quietly skip a missing one, so that callers can pass
 * authored fields which may be empty, and describes the listeners of the static currency event for
 * logging.
 */
#include "idle/economy/idle_events.h"

#include "foundation/events/event_channel.h"
#include "foundation/utilities/action_utils.h"

namespace game {

void IdleEvents::Invoke(const engine::Event<>* event) {
    if (event) event->Raise();
}

void IdleEvents::Invoke(const engine::Event<engine::Ref<engine::Object>>* event, engine::Ref<engine::Object> value) {
    if (event) event->Raise(value);
}

void IdleEvents::Invoke(engine::Ref<ObjectEvent> event, engine::Ref<engine::Object> value) {
    if (event) event->Raise(value);
}

void IdleEvents::Invoke(engine::Ref<IntEvent> event, int value) {
    if (event) event->Raise(value);
}

std::string IdleEvents::LogCurrencyChange() { return ActionUtils::LogInfo(onCurrencyChanged); }

}  // namespace game
