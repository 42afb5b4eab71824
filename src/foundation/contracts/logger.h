#pragma once

#include <string>

namespace game {

/// Something that can describe its state to a developer.
class ILogger {
public:
    virtual ~ILogger() = default;

    virtual std::string LogString() const = 0;
};

}  // namespace game
