/*
 * Delays an action by polling: a queued check runs it if the time is up and otherwise queues
 * itself again.
 */
#include "platform/core/call_later.h"

#include "engine/core/dispatcher.h"
#include "engine/core/time.h"

namespace platform {
namespace {

void CallAfter(double start, double delay, std::function<void()> action) {
    engine::Dispatcher::Enqueue([start, delay, action = std::move(action)] {
        if (engine::Time::HasElapsed(engine::Time::RealNow() - start, delay)) return action();
        // Passes on the original start, so repeated checks do not lengthen the delay.
        CallAfter(start, delay, action);
    });
}

}  // namespace

void CallLater(double delay, std::function<void()> action) {
    CallAfter(engine::Time::RealNow(), delay, std::move(action));
}

}  // namespace platform
