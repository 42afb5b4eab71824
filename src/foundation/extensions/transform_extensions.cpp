/*
 * Searches, sorts, places and turns transforms. The closest and furthest searches share one scan
 * that differs only in its comparison, while sorting is left to DistanceFinder. The name searches
 * walk the hierarchy breadth first, and the search per branch runs the single search once for each
 * direct child. The look functions work from a LookTarget, whose position is taken when it is
 * built, so later movement of the target has no effect.
 */
#include "foundation/extensions/transform_extensions.h"

#include <fmt/format.h>

#include "engine/ui/ui_rect.h"
#include "foundation/extensions/distance_finder.h"

namespace game::TransformExtensions {
namespace {

template <class IsBetter>
Match BestByDistance(const engine::Transform& target, const TransformList& list, IsBetter isBetter) {
    // On an empty list min_element would return the end, which must not be dereferenced.
    if (list.empty()) return {};

    // Entries are compared by squared distance, which orders them as the distance does without a
    // square root. Each entry is dereferenced, so it has to refer to a transform.
    const auto best = std::ranges::min_element(
        list, isBetter, [&](const auto& entry) { return engine::SqrDistance(entry->Position(), target.Position()); });
    return {true, *best, static_cast<int>(best - list.begin())};
}

}  // namespace

Match ClosestTransform(const engine::Transform& target, const TransformList& list) {
    return BestByDistance(target, list, std::less());
}

Match FurthestTransform(const engine::Transform& target, const TransformList& list) {
    // With the comparison reversed, the minimum is the largest distance. It is a strict
    // comparison, so an equal entry does not displace an earlier one.
    return BestByDistance(target, list, std::greater());
}

TransformList SortByVector(const TransformList& transforms, engine::Vector3 referencePoint) {
    return DistanceFinder::Sorted(transforms, referencePoint);
}

void FitTo(engine::Transform& transform, engine::Transform& parent) {
    transform.SetParent(&parent, engine::Keep::LocalPose);
    // Overwrites the local pose that SetParent kept, so the earlier placement does not matter.
    transform.SetLocalPose(engine::kZero, engine::kIdentity, engine::kOne);
}

TransformList GetChildren(const engine::Transform& parent) {
    return {parent.Children().begin(), parent.Children().end()};
}

engine::Ref<engine::Transform> FindDeepComponentInChildren(engine::Transform& parent, std::string_view name) {
    std::vector<engine::Transform*> queue{&parent};
    // The queue grows during the walk and may move its storage, so it is read by index and not by
    // iterator. The reference to the current transform stays valid because the queue holds
    // pointers.
    for (size_t next = 0; next < queue.size(); ++next) {
        engine::Transform& current = *queue[next];
        if (current.GetObject().Name() == name) return current;
        queue.insert(queue.end(), current.Children().begin(), current.Children().end());
    }
    return {};
}

TransformList FindDeepComponentsInChildren(const engine::Transform& parent, std::string_view childName) {
    TransformList matches;
    for (engine::Transform* child : parent.Children()) {
        // The child itself is tested first, so a matching child hides matches deeper in its
        // branch. The parent's own name is not tested.
        if (const auto match = FindDeepComponentInChildren(*child, childName)) matches.push_back(match);
    }
    return matches;
}

void LookAt(engine::Transform& self, LookTarget target) { self.LookAt(target.position); }

void LookAwayFrom(engine::Transform& self, LookTarget target) {
    self.SetRotation(GetLookAwayFromRotation(self, target));
}

engine::Quaternion GetLookAtRotation(const engine::Transform& self, LookTarget target) {
    return engine::LookRotation(target.position - self.Position());
}

engine::Quaternion GetLookAwayFromRotation(const engine::Transform& self, LookTarget target) {
    // The difference is reversed compared with GetLookAtRotation, so forward points from the
    // target through this transform.
    return engine::LookRotation(self.Position() - target.position);
}

std::string LogDetails(const engine::UiRect* rect) {
    if (!rect) return "The rectangle transform is missing.";

    const auto pair = [](engine::Vector2 v) { return fmt::format("({}, {})", v.x, v.y); };
    return fmt::format("{}: size {}, size delta {}, anchored position {}, pivot {}", rect->GetObject().Name(),
                       pair(rect->Size()), pair(rect->SizeDelta()), pair(rect->AnchoredPosition()),
                       pair(rect->Pivot()));
}

}  // namespace game::TransformExtensions
