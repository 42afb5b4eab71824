#pragma once

#include <string>

namespace engine {
class FieldList;
}

namespace game {

/// One text for each platform, such as a store link.
struct DeviceBasedID {
    std::string android;
    std::string ios;

    /// Gives this platform's text, and answers whether there is one.
    bool GetId(std::string& id) const;
    void Fields(engine::FieldList& f);
};

}  // namespace game
