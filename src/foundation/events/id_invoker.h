#pragma once

#include <string>

#include "engine/core/event.h"

namespace game {

/// Broadcasts an id for a one-off happening that is no state to be held.
struct IdInvoker {
    inline static engine::Event<const std::string&> OnIdInvoked;

    std::string id;

    void InvokeId() const { OnIdInvoked.Raise(id); }
};

}  // namespace game
