#pragma once

namespace engine {

/// Turns SIGINT and SIGTERM into a request that the frame loop can answer by quitting in good order.
class QuitSignals {
public:
    /// Starts listening; what an earlier run received is forgotten.
    static void Catch();
    static bool Received();
};

}  // namespace engine
