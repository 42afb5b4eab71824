#pragma once

#include <memory>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/math.h"

namespace engine {
class Button;
class Transform;
}  // namespace engine

namespace game {

/// A control, and where it belongs while it is not lifted.
struct TransformParentPair {
    explicit TransformParentPair(engine::Transform& element) : target(element) { MatchPair(element); }

    void MatchPair(const engine::Transform& t);

    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Transform> parent;
    int siblingIndex = 0;
};

/// One step of a mask tutorial.
struct MaskUIGroup {
    /// What is lifted above the dark panel.
    std::vector<TransformParentPair> pairs;
    /// What the hand points at, if anything.
    engine::Ref<engine::Button> button;
    engine::Vector2 handOffset;
    /// A click on the button finishes the step.
    bool autoNext = false;
    /// The button twitches each time that the hand taps.
    bool hasTween = false;
    engine::Event<> OnComplete;
};

using MaskUIGroups = std::vector<std::shared_ptr<MaskUIGroup>>;

}  // namespace game
