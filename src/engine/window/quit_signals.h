#pragma once

namespace engine {

/// Turns SIGINT and SIGTERM into a request that the frame loop can answer by quitting in good order.
class QuitSignals {
public:
    /// Starts listening; what an earlier run received is forgotten.
    static void Catch();
    static bool Received() { return Signal() != 0; }
    /// The last signal received, or 0 while none has come; a tool that stops on it exits with 128 and this.
    static int Signal();
};

}  // namespace engine
