#pragma once

#include <functional>
#include <string>

#include "platform/core/task.h"

namespace platform {

/// Runs the action on the main thread once `delay` real seconds are over, and never in the current frame.
/// This is how the local layers answer.
void CallLater(double delay, std::function<void()> action);

/// A task that completes with the result at such a time, or fails then if an error is given.
template <class T>
Task<T> AnswerLater(double delay, T result, std::string error = {}) {
    const Task<T> task;
    CallLater(delay, [=] { error.empty() ? task.Complete(result) : task.Fail(error); });
    return task;
}

}  // namespace platform
