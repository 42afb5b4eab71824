#pragma once

#include <string>

namespace platform {

/// Where the remote parameters come from: a file that holds them as one JSON object.
class RemoteSource {
public:
    /// The shipped assets/remote_config.json unless another was set.
    static std::string File();
    /// An empty path goes back to the shipped file.
    static void SetFile(std::string path);
};

}  // namespace platform
