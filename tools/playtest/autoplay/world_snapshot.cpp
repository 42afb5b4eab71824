#include "world_snapshot.h"

#include <array>

#include "engine/world/scene.h"

namespace playtest {
namespace {

using engine::Inactive;
using engine::Transform;

/// Depth first, as the engine searches: an inactive object is left out with everything under it unless asked for.
void Gather(const std::vector<Transform*>& siblings, Inactive inactive, std::vector<engine::Component*>& out) {
    for (const Transform* sibling : siblings) {
        const engine::SceneObject& object = sibling->GetObject();
        if (inactive == Inactive::Skip && !object.ActiveSelf()) continue;
        for (const auto& component : object.Components()) out.push_back(component.get());
        Gather(sibling->Children(), inactive, out);
    }
}

}  // namespace

WorldSnapshot::WorldSnapshot() : _outer(std::exchange(_current, this)) {}

WorldSnapshot::~WorldSnapshot() { _current = _outer; }

const WorldSnapshot::Taken& WorldSnapshot::Take(Inactive inactive) const {
    Taken& taken = inactive == Inactive::Skip ? _active : _everything;
    // Objects are created and destroyed only while a frame runs.
    if (taken.frame == engine::Time::Frame()) return taken;
    taken = {.frame = engine::Time::Frame()};
    for (const auto& scene : engine::Scenes::Loaded()) Gather(scene->Roots(), inactive, taken.components);

    // Most components are of a few classes: a small table in front of the map spares most of its look-ups.
    std::array<std::pair<const std::type_info*, std::vector<uint32_t>*>, 64> recent{};
    for (uint32_t place = 0; place < taken.components.size(); ++place) {
        const engine::Component& component = *taken.components[place];
        const std::type_info* type = &typeid(component);
        auto& [slotType, places] = recent[std::hash<const std::type_info*>()(type) / 8 % recent.size()];
        if (slotType != type) {
            slotType = type;
            places = &taken.byClass[type];
        }
        places->push_back(place);
    }
    return taken;
}

}  // namespace playtest
