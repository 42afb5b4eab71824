#pragma once

#include <string>

namespace engine {

/// The system's clipboard while a window is open, and otherwise one that only this process sees.
class Clipboard {
public:
    static std::string Text();
    static void SetText(const std::string& text);
};

}  // namespace engine
