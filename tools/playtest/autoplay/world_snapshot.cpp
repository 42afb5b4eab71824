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

    // A tree is kept in its place while its root lives, and walked again only when something in it has changed.
    const uint64_t walk = ++taken.walks;
    taken.trees.clear();
    for (const auto& scene : engine::Scenes::Loaded()) {
        for (const Transform* root : scene->Roots()) {
            const auto [kept, isNew] = taken.byRoot.try_emplace(root);
            Tree& tree = kept->second;
            tree.walk = walk;
            taken.trees.push_back(&tree);
            if (!isNew && tree.stamp == root->TreeStamp()) continue;
            tree.stamp = root->TreeStamp();
            tree.components.clear();
            tree.byClass.clear();
            tree.found.clear();
            Gather(*root, inactive, tree.components);
            for (uint32_t place = 0; place < tree.components.size(); ++place)
                tree.byClass[&typeid(*tree.components[place])].push_back(place);
        }
    }
    // Trees of roots that are gone.
    std::erase_if(taken.byRoot, [walk](const auto& each) { return each.second.walk != walk; });
    return taken;
}

}  // namespace playtest
