#include "engine/window/quit_signals.h"

#include <signal.h>

#include <atomic>

namespace engine {
namespace {

// Written by the handler, so it must need no lock.
std::atomic<int> received = 0;
static_assert(std::atomic<int>::is_always_lock_free);

}  // namespace

void QuitSignals::Catch() {
    // A new run listens anew: a signal that ended an earlier one is answered.
    received = 0;
    struct sigaction action {};
    action.sa_handler = [](int signal) { received = signal; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Signal() { return received; }

}  // namespace engine
