#pragma once

#include <map>
#include <optional>
#include <string>

namespace platform {

/// Where the remote parameters come from: a file that holds them as one JSON object.
class RemoteSource {
public:
    /// The shipped assets/remote_config.json unless another was set.
    static std::string File();
    /// An empty path goes back to the shipped file.
    static void SetFile(std::string path);

    /// The parameters that the service has fetched and activated, each as text.
    static void SetActiveValues(std::map<std::string, std::string> values);
    static std::optional<std::string> ActiveValue(const std::string& key);
};

}  // namespace platform
