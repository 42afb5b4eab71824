#include "engine/world/lookup.h"

#include <bit>
#include <utility>

#include "engine/world/scene.h"

namespace engine::detail {
namespace {

struct Search {
    Inactive inactive;
    bool (*visit)(Component*, void*);
    void* result;

    bool On(const SceneObject& object) const {
        for (const auto& component : object.Components()) {
            if (visit(component.get(), result)) return true;
        }
        return false;
    }

    // Objects' own flags are tested, so that a tree can be searched while it is still being built.
    bool Among(const std::vector<Transform*>& siblings) const {
        for (const Transform* sibling : siblings) {
            const SceneObject& object = sibling->GetObject();
            if (inactive == Inactive::Skip && !object.ActiveSelf()) continue;
            if (On(object) || Among(sibling->Children())) return true;
        }
        return false;
    }
};

}  // namespace

void CastTable::Add(const std::type_info* type, std::ptrdiff_t offset) {
    // Kept at most half full, so that a search for a class not yet met stops soon at an empty slot.
    if (2 * (_used + 1) > _slots.size()) {
        const size_t size = _slots.empty() ? 16 : 2 * _slots.size();
        std::vector<Slot> old = std::exchange(_slots, std::vector<Slot>(size));
        _shift = 64 - std::countr_zero(size);
        _used = 0;
        for (const Slot& slot : old) {
            if (slot.type) Add(slot.type, slot.offset);
        }
    }
    size_t i = Place(type);
    while (_slots[i].type) i = (i + 1) & (_slots.size() - 1);
    _slots[i] = {type, offset};
    ++_used;
}

void VisitComponents(const SceneObject* from, Scope scope, Inactive inactive, bool (*visit)(Component*, void*),
                     void* result) {
    const Search search{inactive, visit, result};
    switch (scope) {
        case Scope::Self: search.On(*from); break;
        case Scope::Parents:
            while (from && !search.On(*from)) from = from->Parent();
            break;
        case Scope::Children:
            if (!search.On(*from)) search.Among(from->GetTransform().Children());
            break;
        case Scope::World:
            for (const auto& scene : Scenes::Loaded()) {
                if (search.Among(scene->Roots())) break;
            }
            break;
    }
}

}  // namespace engine::detail
