/*
 * Supplies checked random indexes for the list templates, and writes object names as text.
 */
#include "foundation/extensions/list_extensions.h"

#include "engine/world/scene_object.h"

namespace KelvoStudio::ListExtensions {

void detail::RequireElements(size_t count) {
    if (count == 0) throw std::out_of_range("Cannot get a random element from an empty list");
}

int detail::RandomIndex(size_t count) {
    RequireElements(count);
    // The upper bound is excluded: a count of 3 gives 0, 1 or 2.
    return engine::Random::Range(0, static_cast<int>(count));
}

std::string LogSceneObjects(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    std::string text;
    for (const auto& object : objects) text += (object ? object->Name() : "null") + '\n';
    return text;
}

}  // namespace KelvoStudio::ListExtensions
