#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/component.h"

namespace game {

/// Runs an action at once, and folds all further calls with its id during a wait into one more at the wait's end.
/// The wait counts game time.
class ActionThrottleHandler {
public:
    using Action = std::function<void()>;

    explicit ActionThrottleHandler(float duration = 1) { SetWaitDuration(duration); }

    void SetWaitDuration(float duration);
    /// The wait runs on the host, which this throttle must not outlive.
    void InvokeAction(Action action, const std::string& actionId, engine::Component& host);
    /// Runs the trailing actions of all ids now.
    void RunQueuedActions();

private:
    engine::Routine InvokeActionRoutine(Action action, std::string actionId);

    std::set<std::string> _currentInvokedIdList;
    std::set<std::string> _actionIdList;
    std::vector<Action> _todoQueue;
    engine::Wait _wait;
};

/// Shows the throttle at work in the log: "A" and "B" at once, and one more "B" when the wait ends.
class ActionThrottleTester : public engine::Component {
public:
    // Authored.
    ActionThrottleHandler actionThrottleHandler;

    void InvokeMethods();
    void MethodA();
    void MethodB();

private:
    static void Log(std::string_view str);
};

}  // namespace game
