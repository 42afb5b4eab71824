#pragma once

#include <functional>

namespace platform {

/// Runs the action on the main thread once `delay` real seconds are over, and never in the current frame.
/// This is how the local layers answer.
void CallLater(double delay, std::function<void()> action);

}  // namespace platform
