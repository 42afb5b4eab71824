#include "world_snapshot.h"

#include "engine/world/scene.h"
#include "engine/world/world.h"

namespace playtest {
namespace {

using engine::Inactive;
using engine::Transform;

/// Depth first, as the engine searches: an inactive object is left out with everything under it unless asked for.
void Gather(const Transform& transform, Inactive inactive, std::vector<engine::Component*>& out) {
    const engine::SceneObject& object = transform.GetObject();
    if (inactive == Inactive::Skip && !object.ActiveSelf()) return;
    for (const auto& component : object.Components()) out.push_back(component.get());
    for (const Transform* child : transform.Children()) Gather(*child, inactive, out);
}

}  // namespace

const WorldSnapshot::Taken& WorldSnapshot::Take(Inactive inactive) {
    static std::array<Taken, 2> kept;
    Taken& taken = kept[static_cast<size_t>(inactive)];
    const uint64_t changes = engine::World::TreeChanges();
    if (taken.changes == changes) return taken;
    taken.changes = changes;

    // Trees of roots that are gone are dropped with the old map.
    std::unordered_map<const Transform*, Tree> before = std::exchange(taken.byRoot, {});
    taken.trees.clear();
    for (const auto& scene : engine::Scenes::Loaded()) {
        for (const Transform* root : scene->Roots()) {
            Tree& tree = taken.byRoot[root];
            taken.trees.push_back(&tree);
            if (const auto old = before.find(root); old != before.end() && old->second.stamp == root->TreeStamp()) {
                tree = std::move(old->second);
                continue;
            }
            tree.stamp = root->TreeStamp();
            Gather(*root, inactive, tree.components);
            for (uint32_t place = 0; place < tree.components.size(); ++place)
                tree.byClass[&typeid(*tree.components[place])].push_back(place);
        }
    }
    return taken;
}

}  // namespace playtest
