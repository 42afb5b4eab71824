#include "engine/window/quit_signals.h"

#include <signal.h>

#include <atomic>

namespace engine {
namespace {

std::atomic<bool> received = false;

}  // namespace

void QuitSignals::Catch() {
    // A new run listens anew: a signal that ended an earlier one is answered.
    received = false;
    struct sigaction action {};
    action.sa_handler = [](int) { received = true; };
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGINT, SIGTERM}) sigaction(signal, &action, nullptr);
}

bool QuitSignals::Received() { return received; }

}  // namespace engine
