#pragma once

#include <string>
#include <utility>

#include "engine/core/event.h"
#include "engine/world/component.h"

namespace game {

/// Dresses a character model in the skin that the player wears.
class SkinController : public engine::Component {
public:
    inline static engine::Event<> OnSkinIdChanged;
};

/// The themed skin of somebody other than the player. The look stays plain until the product that brings it is owned.
class IAPSkinController : public SkinController {
public:
    std::string TargetId;

    /// Only the first call counts.
    void Init(std::string id) {
        if (!std::exchange(_initialized, true)) TargetId = std::move(id);
    }

private:
    bool _initialized = false;
};

}  // namespace game
