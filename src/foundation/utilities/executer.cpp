/*
 * Defers an action through a routine on the host; WaitAndRun takes its arguments by value, so they
 * outlive the caller.
 */
#include "foundation/utilities/executer.h"

namespace game::Executer {
namespace {

engine::Routine WaitAndRun(float duration, std::function<void()> action) {
    co_await engine::Seconds(duration);
    action();
}

}  // namespace

void RunAfter(engine::Component& host, float duration, std::function<void()> action) {
    host.StartRoutine(WaitAndRun(duration, std::move(action)));
}

}  // namespace game::Executer
