#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace game {

/// One number that a developer can tune with a slider.
struct DebugSliderData {
    std::string id;
    float value = 0;
    int roundDigits = 0;
    engine::Vector2 range{0};  ///< The minimum and the maximum.
};

/// A component that offers numbers to the developers' slider list.
class IDebugItem {
public:
    using Values = std::map<std::string, DebugSliderData>;

    virtual ~IDebugItem() = default;

    virtual std::vector<DebugSliderData> GetData() const = 0;
    virtual void SetValues(const Values& data) = 0;
};

}  // namespace game
