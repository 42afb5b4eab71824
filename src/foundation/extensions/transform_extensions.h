#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/world/scene_object.h"

namespace engine {
class UiRect;
}

namespace game::TransformExtensions {

using TransformList = std::vector<engine::Ref<engine::Transform>>;

struct Match {
    bool found = false;
    engine::Ref<engine::Transform> transform;
    int index = 0;
};

/// Something to look at: a point, a transform or a scene object.
struct LookTarget {
    LookTarget(engine::Vector3 point) : position(point) {}
    LookTarget(const engine::Transform& transform) : position(transform.Position()) {}
    LookTarget(const engine::SceneObject& object) : LookTarget(object.GetTransform()) {}

    engine::Vector3 position;
};

// Of equals, the first wins.
Match ClosestTransform(const engine::Transform& target, const TransformList& list);
Match FurthestTransform(const engine::Transform& target, const TransformList& list);
TransformList SortByVector(const TransformList& transforms, engine::Vector3 referencePoint);

/// Makes the transform a child with no offset, turn or scale of its own.
void FitTo(engine::Transform& transform, engine::Transform& parent);
TransformList GetChildren(const engine::Transform& parent);
/// Searches breadth first, beginning with the parent itself.
engine::Ref<engine::Transform> FindDeepComponentInChildren(engine::Transform& parent, std::string_view name);
/// The first match in the tree of each direct child.
TransformList FindDeepComponentsInChildren(const engine::Transform& parent, std::string_view childName);

void LookAt(engine::Transform& self, LookTarget target);
void LookAwayFrom(engine::Transform& self, LookTarget target);
engine::Quaternion GetLookAtRotation(const engine::Transform& self, LookTarget target);
engine::Quaternion GetLookAwayFromRotation(const engine::Transform& self, LookTarget target);

/// One line about a rectangle, for developers.
std::string LogDetails(const engine::UiRect* rect);

}  // namespace game::TransformExtensions
