/*
 * Limits how often actions run by tracking which ids are in their wait and which already have an
 * action queued. A call outside a wait starts a routine that runs it; one inside is queued or
 * dropped. The end of any wait runs the whole queue, whichever ids it came from.
 */
#include "foundation/saving/action_throttle_handler.h"

#include <algorithm>
#include <utility>

#include "engine/core/log.h"

namespace game {

void ActionThrottleHandler::SetWaitDuration(float duration) { _wait = engine::Seconds(std::max(duration, 0.0f)); }

void ActionThrottleHandler::InvokeAction(Action action, const std::string& actionId, engine::Component& host) {
    if (!_currentInvokedIdList.contains(actionId)) {
        host.StartRoutine(InvokeActionRoutine(std::move(action), actionId));
    } else if (_actionIdList.insert(actionId).second) {
        // Of five calls with one id in a row, the first runs, the second is queued and the other
        // three are dropped.
        _todoQueue.push_back(std::move(action));
    }
}

void ActionThrottleHandler::RunQueuedActions() {
    _actionIdList.clear();
    // The queue is moved out before the loop, so an action may queue another without changing the
    // list being walked.
    for (const Action& action : std::exchange(_todoQueue, {})) action();
}

engine::Routine ActionThrottleHandler::InvokeActionRoutine(Action action, std::string actionId) {
    action();
    _currentInvokedIdList.insert(actionId);
    co_await _wait;
    _currentInvokedIdList.erase(actionId);
    RunQueuedActions();
}

void ActionThrottleTester::InvokeMethods() {
    MethodA();
    for (int call = 0; call < 5; ++call) MethodB();
}

void ActionThrottleTester::MethodA() {
    actionThrottleHandler.InvokeAction([] { Log("A"); }, "MethodA", *this);
}

void ActionThrottleTester::MethodB() {
    actionThrottleHandler.InvokeAction([] { Log("B"); }, "MethodB", *this);
}

void ActionThrottleTester::Log(std::string_view str) { engine::Log::Info("{}", str); }

}  // namespace game
